#include "base/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <utility>
#include <vector>

#include "base/LargeVector.h"
#include "base/ShortString.h"

namespace sonavo {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view draftSuffix = ".part";
constexpr std::string_view setAsideSuffix = ".old";

bool WriteAll(int file, ByteSpan content) {
    while (!content.empty()) {
        const ssize_t written = write(file, content.data(), content.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        content = content.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

Path FindEntry(const Path& folder, const Path& name) {
    std::error_code error;
    if (fs::exists(folder / name, error)) return folder / name;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (EqualIgnoringCase(entry->path().filename().native(), name.native())) return entry->path();
    }
    return folder / name;
}

/// So that a rename in the folder outlasts a power cut.
void SyncFolder(const Path& folder) {
    const int file = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (file < 0) return;
    fsync(file);
    close(file);
}

bool Rename(const Path& from, const Path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    return !error;
}

void RemoveAll(const Path& path) {
    std::error_code error;
    fs::remove_all(path, error);
}

bool FillDraft(const Path& folder, const Path& draft, const std::function<bool(const Path&)>& fill) {
    std::error_code error;
    RemoveAll(draft);
    if (!fs::create_directory(draft, error)) return false;
    const fs::file_status old = fs::status(folder, error);
    fs::permissions(draft, error ? fs::perms::all : old.permissions(), error);
    if (!fill(draft)) return false;
    SyncFolder(draft);
    return true;
}

}  // namespace

Path DraftPath(const Path& target) { return target.native() + std::string(draftSuffix); }

Path SetAsidePath(const Path& folder) { return folder.native() + std::string(setAsideSuffix); }

bool ReplaceFolder(const Path& folder, const std::function<bool(const Path& draft)>& fill) {
    const Path draft = DraftPath(folder), aside = SetAsidePath(folder);
    RecoverFolder(folder);
    if (!FillDraft(folder, draft, fill)) {
        RemoveAll(draft);
        return false;
    }
    // Between the two renames the folder is missing, and a start puts the old one back.
    std::error_code error;
    const bool hadFolder = fs::exists(folder, error);
    if (hadFolder && !Rename(folder, aside)) {
        RemoveAll(draft);
        return false;
    }
    if (!Rename(draft, folder)) {
        if (hadFolder) Rename(aside, folder);
        RemoveAll(draft);
        return false;
    }
    SyncFolder(folder.parent_path());
    RemoveAll(aside);
    return true;
}

void RecoverFolder(const Path& folder) {
    const Path aside = SetAsidePath(folder);
    std::error_code error;
    if (!fs::exists(folder, error) && fs::exists(aside, error)) Rename(aside, folder);
    RemoveAll(aside);
    RemoveAll(DraftPath(folder));
}

void ClearDrafts(const Path& root) {
    std::vector<Path> drafts;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(root, error), end; !error && entry != end; entry.increment(error)) {
        if (!entry->path().native().ends_with(draftSuffix)) continue;
        drafts.push_back(entry->path());
        entry.disable_recursion_pending();
    }
    for (const Path& draft : drafts) RemoveAll(draft);
}

bool FolderIsWritable(const Path& folder) { return access(folder.c_str(), W_OK | X_OK) == 0; }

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
    Bytes content = LargeVector<uint8_t>(*size);
    if (!file.read(reinterpret_cast<char*>(content.data()), static_cast<std::streamsize>(*size))) return std::nullopt;
    return content;
}

std::optional<std::string> ReadTextFile(const Path& path) {
    const auto content = ReadFile(path);
    if (!content) return std::nullopt;
    return std::string(AsText(*content));
}

FileDraft::FileDraft(const Path& target, FileModeEnum mode) : target_(target), draft_(DraftPath(target)), mode_(mode) {
    // Exclusive creation never follows a link that someone left under this name.
    unlink(draft_.c_str());
    file_ = open(draft_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}

FileDraft::~FileDraft() {
    if (file_ >= 0) close(file_);
    unlink(draft_.c_str());
}

bool FileDraft::Append(ByteSpan content) {
    failed_ = failed_ || file_ < 0 || !WriteAll(file_, content);
    return !failed_;
}

void FileDraft::RewriteStart(ByteSpan content) {
    failed_ = failed_ || pwrite(file_, content.data(), content.size(), 0) != std::ssize(content);
}

WriteResultEnum FileDraft::Commit() {
    if (file_ < 0) return WriteResultEnum::cannotCreate;
    if (failed_ || fsync(file_) != 0) return WriteResultEnum::cannotWrite;
    // A file system without modes, such as a memory stick's, may refuse this; the content is sound all the same.
    const auto mode = mode_ == FileModeEnum::worldWritable ? worldWritableMode : readableByAllMode;
    fchmod(file_, static_cast<mode_t>(mode));
    if (close(std::exchange(file_, -1)) != 0) return WriteResultEnum::cannotClose;
    return rename(draft_.c_str(), target_.c_str()) == 0 ? WriteResultEnum::done : WriteResultEnum::cannotCreate;
}

WriteResultEnum ReplaceFile(const Path& path, ByteSpan content, FileModeEnum mode) {
    FileDraft draft(path, mode);
    draft.Append(content);
    return draft.Commit();
}

Path ResolveIgnoringCase(const Path& folder, const Path& relative) {
    Path resolved = folder;
    for (const Path& name : relative) resolved = FindEntry(resolved, name);
    return resolved;
}

}  // namespace sonavo
