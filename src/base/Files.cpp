#include "base/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

#include "base/ShortString.h"

namespace sonavo {
namespace {

namespace fs = std::filesystem;

bool WriteAll(int file, ByteSpan content) {
    while (!content.empty()) {
        const ssize_t written = write(file, content.data(), content.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        content = content.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

WriteResultEnum WriteNewFile(const Path& path, ByteSpan content, FileModeEnum mode) {
    // Exclusive creation never follows a link that someone left under this name.
    unlink(path.c_str());
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (file < 0) return WriteResultEnum::cannotCreate;
    const bool written = WriteAll(file, content) && fsync(file) == 0;
    // A file system without modes, such as a memory stick's, may refuse this; the content is sound all the same.
    if (mode == FileModeEnum::worldWritable) fchmod(file, 0777);
    const bool closed = close(file) == 0;
    if (!written) return WriteResultEnum::cannotWrite;
    return closed ? WriteResultEnum::done : WriteResultEnum::cannotClose;
}

Path FindEntry(const Path& folder, const Path& name) {
    std::error_code error;
    if (fs::exists(folder / name, error)) return folder / name;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (EqualIgnoringCase(entry->path().filename().native(), name.native())) return entry->path();
    }
    return folder / name;
}

}  // namespace

std::optional<std::uintmax_t> FileSize(const Path& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) return std::nullopt;
    return size;
}

std::optional<Bytes> ReadFile(const Path& path, std::uintmax_t maxSize) {
    const auto size = FileSize(path);
    if (!size || *size > maxSize) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    Bytes content(*size);
    if (!file.read(reinterpret_cast<char*>(content.data()), static_cast<std::streamsize>(*size))) return std::nullopt;
    return content;
}

std::optional<std::string> ReadTextFile(const Path& path) {
    const auto content = ReadFile(path);
    if (!content) return std::nullopt;
    return std::string(AsText(*content));
}

WriteResultEnum ReplaceFile(const Path& path, ByteSpan content, FileModeEnum mode) {
    const Path draft = path.native() + ".part";
    WriteResultEnum result = WriteNewFile(draft, content, mode);
    if (result == WriteResultEnum::done && rename(draft.c_str(), path.c_str()) != 0) {
        result = WriteResultEnum::cannotCreate;
    }
    if (result != WriteResultEnum::done) unlink(draft.c_str());
    return result;
}

Path ResolveIgnoringCase(const Path& folder, const Path& relative) {
    Path resolved = folder;
    for (const Path& name : relative) resolved = FindEntry(resolved, name);
    return resolved;
}

}  // namespace sonavo
