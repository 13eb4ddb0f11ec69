#include "support/TestFiles.h"

#include <fcntl.h>
#include <grp.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>

namespace sonavo {

namespace fs = std::filesystem;

Path BuiltResources() { return BUILT_RESOURCES; }

FullDisk::FullDisk(std::uintmax_t room) {
    // A write beyond the room fails, rather than end the process.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &limit_);
    rlimit full = limit_;
    full.rlim_cur = static_cast<rlim_t>(room);
    if (setrlimit(RLIMIT_FSIZE, &full) != 0) throw std::runtime_error("cannot limit the size of files");
}

FullDisk::~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &limit_);
    std::signal(SIGXFSZ, SIG_DFL);
}

UnwritableFolder::UnwritableFolder(Path folder)
    : folder_(std::move(folder)), perms_(fs::status(folder_).permissions()) {
    fs::permissions(folder_, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    if (geteuid() == 0) immutable_ = SetImmutable(true);
    if (FolderIsWritable(folder_))
        throw std::runtime_error("this file system cannot keep root from writing in a folder");
}

UnwritableFolder::~UnwritableFolder() {
    if (immutable_) SetImmutable(false);
    std::error_code ignored;
    fs::permissions(folder_, perms_, ignored);
}

bool UnwritableFolder::SetImmutable(bool immutable) const {
    const int folder = open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
    if (folder < 0) return false;
    int flags = 0;
    bool done = ioctl(folder, FS_IOC_GETFLAGS, &flags) == 0;
    flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ioctl(folder, FS_IOC_SETFLAGS, &flags) == 0;
    close(folder);
    return done;
}

std::optional<bool> CheckAsAnotherAccount(const std::function<bool()>& check, uid_t account) {
    enum ExitEnum { held, failed, notBecome };
    const pid_t child = fork();
    if (child == 0) {
        const bool become = setgroups(0, nullptr) == 0 && setgid(account) == 0 && setuid(account) == 0;
        std::_Exit(!become ? notBecome : check() ? held : failed);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) == notBecome) return std::nullopt;
    return WEXITSTATUS(status) == held;
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "sonavo-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
    location_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(location_, ignored);
}

void LinkResources(const Path& folder) {
    fs::create_directories(folder / "ResourceFiles");
    for (const auto& entry : fs::recursive_directory_iterator(BuiltResources())) {
        const Path copy = folder / entry.path().lexically_relative(BuiltResources());
        if (entry.is_directory()) {
            fs::create_directories(copy);
        } else {
            fs::create_symlink(entry.path(), copy);
        }
    }
}

void PutFile(const Path& path, ByteSpan content) {
    fs::create_directories(path.parent_path());
    if (ReplaceFile(path, content) != WriteResultEnum::done) throw std::runtime_error("cannot write " + path.string());
}

void PutSparseFile(const Path& path, std::uintmax_t size) {
    // A file system without holes would take the room for a probe of this size already, and is not asked for more.
    constexpr off_t probeBytes = 64 << 20;
    constexpr blkcnt_t mostBlocksTaken = 2048;
    fs::create_directories(path.parent_path());
    fs::remove_all(path);
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (file < 0) throw std::runtime_error("cannot create " + path.string());
    struct stat status {};
    const bool probed = fchmod(file, 0666) == 0 && ftruncate(file, probeBytes) == 0 && fstat(file, &status) == 0 &&
                        status.st_blocks <= mostBlocksTaken;
    const bool done = probed && ftruncate(file, static_cast<off_t>(size)) == 0 && fstat(file, &status) == 0 &&
                      status.st_blocks <= mostBlocksTaken;
    close(file);
    if (done) return;
    fs::remove(path);
    throw std::runtime_error("the file system of " + path.string() + " cannot hold a sparse file of " +
                             std::to_string(size) + " bytes");
}

}  // namespace sonavo
