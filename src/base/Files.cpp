#include "base/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <utility>
#include <vector>

#include "base/DebugLog.h"
#include "base/LargeVector.h"
#include "base/Paths.h"
#include "base/ShortString.h"

namespace sonavo {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view draftSuffix = ".part";
constexpr std::string_view setAsideSuffix = ".old";

/// Drafts lie in the resource folder and in the folders in it, and a draft folder is removed whole.
constexpr int draftDepth = 2;
/// Deeper than anything the program makes; what another account nests further is left where it is.
constexpr int deepestRemoval = 16;
/// The permission bits of a mode, and those of a folder that lets every account in.
constexpr mode_t permissionBits = 07777;
constexpr mode_t folderOpenToAll = 0777;
/// Of "NAME.old1" and on: so many damaged records are nobody's, and a start need not look further.
constexpr int mostSetAside = 1000;
/// Beyond those, where another account may have taken them all, numbers that it cannot foresee are tried.
constexpr int unforeseenNumberTries = 64;
constexpr int firstUnforeseenNumber = mostSetAside + 1;
/// Of links followed on the way to a file of the bundle's, as the system allows.
constexpr int mostLinksFollowed = 40;
/// Who installs for every account, and may change every file of an installation whoever owns it.
constexpr uid_t rootAccount = 0;

/// An open file or folder, closed with its owner.
class Descriptor {
public:
    explicit Descriptor(int file = -1) : file_(file) {}
    ~Descriptor() {
        if (file_ >= 0) close(file_);
    }
    Descriptor(Descriptor&& other) noexcept : file_(std::exchange(other.file_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(file_, other.file_);
        return *this;
    }

    explicit operator bool() const { return file_ >= 0; }
    int Get() const { return file_; }
    int Release() { return std::exchange(file_, -1); }

private:
    int file_;
};

/// A name in a folder that is held open, so that what is done to the name stays in that folder whatever is renamed
/// around it.
struct EntryRec {
    Descriptor Folder;
    /// The folder as the log names it.
    Path Place;
    std::string Name;
    /// In the resource folder, which every account shares.
    bool Shared = false;

    const char* NameText() const { return Name.c_str(); }
};

/// The path from the resource folder, or empty for a path outside it.
std::optional<Path> BelowResources(const Path& path) {
    if (ResourceDir.empty()) return std::nullopt;
    Path relative = path.lexically_relative(ResourceDir);
    if (relative.empty() || *relative.begin() == "..") return std::nullopt;
    return relative;
}

/// Below the resource folder, a path is opened without following any link and without leaving it, in one call, so that
/// nothing another account puts there leads the program elsewhere. Elsewhere it is opened as the learner gave it.
int OpenBeneathResources(const Path& path, int flags, mode_t mode = 0) {
    const auto relative = BelowResources(path);
    if (!relative) return open(path.c_str(), flags | O_CLOEXEC, mode);
    const Descriptor root(open(ResourceDir.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!root) return -1;
    open_how how{};
    how.flags = static_cast<uint64_t>(flags | O_CLOEXEC);
    how.mode = (flags & O_CREAT) != 0 ? mode : 0;
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
    return static_cast<int>(syscall(SYS_openat2, root.Get(), relative->c_str(), &how, sizeof how));
}

/// Whether only the folder's owner can have put the entry in it: the entry is the owner's or root's, who may change
/// every file already, or nobody else may write the folder. A link that another account put in a folder that all may
/// write, where the kernel would not follow it in a sticky one, may lead to what only the learner may read.
bool PutByFoldersOwner(const struct stat& folder, const struct stat& entry) {
    return entry.st_uid == rootAccount || entry.st_uid == folder.st_uid || (folder.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

/// Where a link leads from the folder `place` below the resource folder: still below it, or elsewhere.
struct LinkTargetRec {
    std::optional<Path> Below;
    Path Elsewhere;
};

std::optional<std::string> LinkText(int link) {
    std::string text(PATH_MAX, '\0');
    const ssize_t length = readlinkat(link, "", text.data(), text.size());
    if (length < 0 || static_cast<std::size_t>(length) == text.size()) return std::nullopt;
    text.resize(static_cast<std::size_t>(length));
    return text;
}

LinkTargetRec LinkTarget(const Path& place, const Path& text, const Path& rest) {
    Path target = text.is_absolute() ? text : ResourceDir / place / text;
    if (!rest.empty()) target /= rest;
    if (auto below = BelowResources(target.lexically_normal())) return {std::move(below), {}};
    return {std::nullopt, target};
}

/// A folder on the way from the resource folder to a file of the bundle's.
struct WayRec {
    Descriptor Folder;
    struct stat Status {};
    /// From the resource folder.
    Path Place;
};

/// What lies at the name in the folder: opened with `flags`, or as a link itself, and only when it was put there by
/// the folder's owner.
Descriptor OpenStep(const WayRec& way, const Path& name, int flags, struct stat& status) {
    Descriptor entry(openat(way.Folder.Get(), name.c_str(), flags | O_NOFOLLOW | O_CLOEXEC));
    if (!entry && errno == ELOOP)
        entry = Descriptor(openat(way.Folder.Get(), name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (!entry || fstat(entry.Get(), &status) != 0) return Descriptor();
    if (PutByFoldersOwner(way.Status, status)) return entry;
    WriteDebugLine("Sonavo reads nothing at " + (way.Place / name).native() + ": another account put " +
                   (S_ISLNK(status.st_mode) ? "a link" : "it") + " there, where every account may write.");
    errno = EACCES;
    return Descriptor();
}

/// The names of the path after `name`.
Path RestAfter(const Path& path, Path::iterator name) {
    Path rest;
    for (++name; name != path.end(); ++name) rest /= *name;
    return rest;
}

/// A file of the bundle's below the resource folder. Each name on the way was put there by its folder's owner, and a
/// link that was is followed, beyond the resource folder as the system follows it; -1 with errno set otherwise.
int OpenBundleEntry(Path relative, int flags) {
    for (int links = 0; links <= mostLinksFollowed; ++links) {
        WayRec way{.Folder = Descriptor(open(ResourceDir.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC))};
        if (!way.Folder || fstat(way.Folder.Get(), &way.Status) != 0) return -1;
        std::optional<LinkTargetRec> link;
        for (auto name = relative.begin(); name != relative.end() && !link; ++name) {
            const bool last = std::next(name) == relative.end();
            struct stat status {};
            Descriptor entry = OpenStep(way, *name, last ? flags : O_PATH, status);
            if (!entry) return -1;
            if (S_ISLNK(status.st_mode)) {
                const auto text = LinkText(entry.Get());
                if (!text) return -1;
                link = LinkTarget(way.Place, *text, RestAfter(relative, name));
            } else if (last) {
                return entry.Release();
            } else if (!S_ISDIR(status.st_mode)) {
                errno = ENOTDIR;
                return -1;
            } else {
                way = {std::move(entry), status, way.Place / *name};
            }
        }
        if (!link) return -1;
        if (!link->Below) return open(link->Elsewhere.c_str(), flags | O_CLOEXEC);
        relative = *link->Below;
    }
    errno = ELOOP;
    return -1;
}

Descriptor OpenFolder(const Path& folder) {
    return Descriptor(OpenBeneathResources(folder.empty() ? Path(".") : folder, O_RDONLY | O_DIRECTORY));
}

/// Empty, with errno set, when the folder that holds the path cannot be opened.
std::optional<EntryRec> OpenEntry(const Path& path) {
    Descriptor folder = OpenFolder(path.parent_path());
    if (!folder) return std::nullopt;
    const auto below = BelowResources(path);
    return EntryRec{std::move(folder), below ? below->parent_path() : path.parent_path(), path.filename().native(),
                    below.has_value()};
}

std::vector<std::string> NamesIn(int folder) {
    std::vector<std::string> names;
    // The listing closes its own descriptor, which shares its place in the folder with the one it was copied from.
    const int copy = dup(folder);
    DIR* const listing = copy >= 0 ? fdopendir(copy) : nullptr;
    if (!listing) {
        if (copy >= 0) close(copy);
        return names;
    }
    rewinddir(listing);
    while (const dirent* entry = readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    closedir(listing);
    return names;
}

std::optional<struct stat> StatusAt(int folder, const char* name) {
    struct stat status {};
    if (fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
    return status;
}

bool IsFolderAt(int folder, const char* name) {
    const auto status = StatusAt(folder, name);
    return status && S_ISDIR(status->st_mode);
}

/// The folder at the name, never through a link; closed when there is none.
Descriptor OpenFolderAt(int folder, const char* name) {
    return Descriptor(openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

/// The name's type, owner, mode and the flags that keep it from change. The folder itself where the name is empty.
std::optional<struct statx> AttributesAt(int folder, const char* name) {
    struct statx attributes {};
    const int flags = AT_SYMLINK_NOFOLLOW | (*name == '\0' ? AT_EMPTY_PATH : 0);
    if (statx(folder, name, flags, STATX_TYPE | STATX_MODE | STATX_UID, &attributes) != 0) return std::nullopt;
    return attributes;
}

bool IsKeptFromChange(const struct statx& attributes) {
    return (attributes.stx_attributes & (STATX_ATTR_IMMUTABLE | STATX_ATTR_APPEND)) != 0;
}

/// Whether this account may remove the name from the folder, as the system decides it.
bool MayRemove(int folder, const char* name) {
    const auto holder = AttributesAt(folder, ""), entry = AttributesAt(folder, name);
    if (!holder || !entry || IsKeptFromChange(*holder) || IsKeptFromChange(*entry)) return false;
    if (faccessat(folder, ".", W_OK | X_OK, AT_EACCESS) != 0) return false;
    // In a sticky folder, only the owners of the folder and of the entry may, besides root.
    const uid_t account = geteuid();
    return (holder->stx_mode & S_ISVTX) == 0 || account == rootAccount || account == holder->stx_uid ||
           account == entry->stx_uid;
}

/// Whether this account may remove all that the folder at the name holds, at any depth. What another account does
/// meanwhile may still change that.
bool MayEmpty(int folder, const std::string& name, int depth) {
    if (depth == deepestRemoval) return false;
    const Descriptor inner = OpenFolderAt(folder, name.c_str());
    if (!inner) return false;
    for (const std::string& innerName : NamesIn(inner.Get())) {
        if (!MayRemove(inner.Get(), innerName.c_str())) return false;
        if (IsFolderAt(inner.Get(), innerName.c_str()) && !MayEmpty(inner.Get(), innerName, depth + 1)) return false;
    }
    return true;
}

void EmptyFolder(int folder, const std::string& name, int depth) {
    if (depth == deepestRemoval) return;
    const Descriptor inner = OpenFolderAt(folder, name.c_str());
    if (!inner) return;
    for (const std::string& innerName : NamesIn(inner.Get())) {
        if (unlinkat(inner.Get(), innerName.c_str(), 0) == 0 || errno != EISDIR) continue;
        EmptyFolder(inner.Get(), innerName, depth + 1);
        unlinkat(inner.Get(), innerName.c_str(), AT_REMOVEDIR);
    }
}

/// Whatever lies at the name, a folder with all it holds, goes whole or not at all; a link goes, and not what it leads
/// to. True when nothing is left there.
bool RemoveAt(int folder, const std::string& name) {
    if (unlinkat(folder, name.c_str(), 0) == 0 || errno == ENOENT) return true;
    if (errno != EISDIR) return false;
    // A folder that this account may not list may still be empty, which only its removal tells.
    if (MayRemove(folder, name.c_str()) && MayEmpty(folder, name, 0)) EmptyFolder(folder, name, 0);
    return unlinkat(folder, name.c_str(), AT_REMOVEDIR) == 0 || errno == ENOENT;
}

/// Never in place of something that is there already.
bool RenameWithoutReplacing(int folder, const char* from, const char* to) {
    if (renameat2(folder, from, folder, to, RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL) return false;
    // A file system that cannot promise it; one program at a time runs on an installation, so looking first will do.
    if (StatusAt(folder, to)) {
        errno = EEXIST;
        return false;
    }
    return renameat(folder, from, folder, to) == 0;
}

/// False when the name is taken, which is worth trying the next one for.
std::optional<std::string> MoveToNumber(int folder, const std::string& name, int number, bool& taken) {
    const std::string aside = name + std::string(setAsideSuffix) + std::to_string(number);
    if (RenameWithoutReplacing(folder, name.c_str(), aside.c_str())) return aside;
    taken = errno == EEXIST || errno == ENOTEMPTY;
    return std::nullopt;
}

std::optional<std::string> SetAsideAt(int folder, const std::string& name) {
    bool taken = true;
    for (int number = 1; number <= mostSetAside && taken; ++number) {
        if (auto aside = MoveToNumber(folder, name, number, taken)) return aside;
    }
    std::random_device unforeseen;
    std::uniform_int_distribution<int> numbers(firstUnforeseenNumber, INT32_MAX);
    for (int attempt = 0; attempt < unforeseenNumberTries && taken; ++attempt) {
        if (auto aside = MoveToNumber(folder, name, numbers(unforeseen), taken)) return aside;
    }
    return std::nullopt;
}

void WriteInTheWayLine(const Path& place, const std::string& name, const std::string& outcome) {
    WriteDebugLine("What lay at " + (place / name).lexically_normal().native() +
                   " was in the way of what Sonavo writes, and " + outcome);
}

/// What lies at a name where the program must write, which it cannot remove whole, is kept aside whole as a damaged
/// record is, and the log says where.
bool SetAsideInTheWay(int folder, const Path& place, const std::string& name) {
    const auto aside = SetAsideAt(folder, name);
    WriteInTheWayLine(place, name, aside ? "is kept as " + *aside + "." : "cannot be moved aside.");
    return aside.has_value();
}

/// Not a file or folder that this account, root or the folder's owner left, such as a draft of a save cut short.
bool IsAnotherAccountsPlanting(int folder, const struct stat& entry) {
    struct stat holder {};
    if (fstat(folder, &holder) != 0) return true;
    const bool fileOrFolder = S_ISREG(entry.st_mode) || S_ISDIR(entry.st_mode);
    return !fileOrFolder || !(PutByFoldersOwner(holder, entry) || entry.st_uid == geteuid());
}

/// Whatever lies at the name goes, whole. In the shared folder, what this account cannot remove whole is kept aside
/// whole, and the log says which became of what another account put there.
bool ClearName(int folder, const Path& place, const std::string& name, bool shared) {
    const auto status = StatusAt(folder, name.c_str());
    if (!RemoveAt(folder, name)) return shared && SetAsideInTheWay(folder, place, name);
    if (shared && status && IsAnotherAccountsPlanting(folder, *status)) WriteInTheWayLine(place, name, "is removed.");
    return true;
}

bool ClearName(const EntryRec& entry, const std::string& name) {
    return ClearName(entry.Folder.Get(), entry.Place, name, entry.Shared);
}

/// In the shared folder, a folder that another account put where a file belongs is kept aside, as a damaged record
/// is. Elsewhere it is the learner's, and stays.
bool RenameInto(int folder, const Path& place, const std::string& from, const std::string& to, bool shared) {
    if (renameat(folder, from.c_str(), folder, to.c_str()) == 0) return true;
    if (!shared || errno != EISDIR) return false;
    return SetAsideInTheWay(folder, place, to) && renameat(folder, from.c_str(), folder, to.c_str()) == 0;
}

bool WriteAll(int file, ByteSpan content) {
    while (!content.empty()) {
        const ssize_t written = write(file, content.data(), content.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        content = content.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

/// A FIFO opens at once and is refused with everything else that is not a regular file.
std::optional<Bytes> ReadOpened(const Descriptor& file, std::uintmax_t maxSize) {
    struct stat status {};
    if (!file || fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    const auto size = static_cast<std::uintmax_t>(status.st_size);
    if (size > maxSize) return std::nullopt;
    Bytes content = LargeVector<uint8_t>(size);
    for (std::size_t done = 0; done < content.size();) {
        const ssize_t read = pread(file.Get(), content.data() + done, content.size() - done, static_cast<off_t>(done));
        if (read < 0 && errno == EINTR) continue;
        if (read <= 0) return std::nullopt;
        done += static_cast<std::size_t>(read);
    }
    return content;
}

constexpr int readFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY;

/// Elsewhere than below the resource folder, the path is opened as the learner gave it.
int OpenBundleFile(const Path& path, int flags) {
    const auto relative = BelowResources(path);
    if (!relative) return open(path.c_str(), flags | O_CLOEXEC);
    return OpenBundleEntry(relative->lexically_normal(), flags);
}

Path Beside(const Path& path, std::string_view name) { return path.parent_path() / name; }

Path FindEntry(const Path& folder, const Path& name) {
    std::error_code error;
    if (fs::exists(folder / name, error)) return folder / name;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (EqualIgnoringCase(entry->path().filename().native(), name.native())) return entry->path();
    }
    return folder / name;
}

/// So that a rename in the folder outlasts a power cut.
void SyncFolder(int folder) { fsync(folder); }

fs::perms ModeOf(FileModeEnum mode) {
    return mode == FileModeEnum::worldWritable ? worldWritableMode : readableByAllMode;
}

/// A new file under the draft's name, never one that was there before.
Descriptor CreateDraft(const EntryRec& entry, const std::string& draft) {
    if (entry.Shared) {
        ClearName(entry, draft);
    } else {
        unlinkat(entry.Folder.Get(), draft.c_str(), 0);
    }
    return Descriptor(openat(entry.Folder.Get(), draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                             static_cast<mode_t>(worldWritableMode)));
}

bool FillDraftFolder(const EntryRec& entry, const std::string& draft, const std::function<bool(const Path&)>& fill,
                     const Path& draftPath) {
    const int folder = entry.Folder.Get();
    ClearName(entry, draft);
    if (mkdirat(folder, draft.c_str(), S_IRWXU) != 0) return false;
    const Descriptor made = OpenFolderAt(folder, draft.c_str());
    // A link or a file in the folder's place is nobody's folder.
    const auto old = StatusAt(folder, entry.NameText());
    const mode_t mode = old && S_ISDIR(old->st_mode) ? old->st_mode & permissionBits : folderOpenToAll;
    if (!made || fchmod(made.Get(), mode) != 0 || !fill(draftPath)) return false;
    SyncFolder(made.Get());
    return true;
}

/// "NAME.old1" and on: what was kept aside stays as it was, drafts and all.
bool IsSetAsideName(std::string_view name) {
    const std::size_t suffix = name.rfind(setAsideSuffix);
    if (suffix == std::string_view::npos) return false;
    const std::string_view number = name.substr(suffix + setAsideSuffix.size());
    return !number.empty() && std::ranges::all_of(number, [](char letter) { return letter >= '0' && letter <= '9'; });
}

void ClearDraftsIn(int folder, const Path& place, bool shared, int depth) {
    for (const std::string& name : NamesIn(folder)) {
        if (name.ends_with(draftSuffix)) {
            ClearName(folder, place, name, shared);
        } else if (depth < draftDepth && !IsSetAsideName(name) && IsFolderAt(folder, name.c_str())) {
            const Descriptor inner = OpenFolderAt(folder, name.c_str());
            if (inner) ClearDraftsIn(inner.Get(), place / name, shared, depth + 1);
        }
    }
}

}  // namespace

Path DraftPath(const Path& target) {
    std::string name = target.filename().native();
    // A name as long as the system allows still has a draft, shortened by a whole letter at a time.
    const std::size_t longest = NAME_MAX - draftSuffix.size();
    if (name.size() > longest) {
        std::size_t end = longest;
        while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
        name.resize(end);
    }
    return target.parent_path() / (name + std::string(draftSuffix));
}

Path SetAsidePath(const Path& folder) { return folder.native() + std::string(setAsideSuffix); }

bool ReplaceFolder(const Path& folder, const std::function<bool(const Path& draft)>& fill) {
    RecoverFolder(folder);
    const auto entry = OpenEntry(folder);
    if (!entry) return false;
    const int parent = entry->Folder.Get();
    const std::string draft = DraftPath(entry->Name).native(), aside = SetAsidePath(entry->Name).native();
    if (!FillDraftFolder(*entry, draft, fill, DraftPath(folder))) {
        RemoveAt(parent, draft);
        return false;
    }
    // Between the two renames the folder is missing, and a start puts the old one back.
    const bool hadFolder = StatusAt(parent, entry->NameText()).has_value();
    if (hadFolder && renameat(parent, entry->NameText(), parent, aside.c_str()) != 0) {
        RemoveAt(parent, draft);
        return false;
    }
    if (renameat(parent, draft.c_str(), parent, entry->NameText()) != 0) {
        if (hadFolder) renameat(parent, aside.c_str(), parent, entry->NameText());
        RemoveAt(parent, draft);
        return false;
    }
    SyncFolder(parent);
    ClearName(*entry, aside);
    return true;
}

void RecoverFolder(const Path& folder) {
    const auto entry = OpenEntry(folder);
    if (!entry) return;
    const int parent = entry->Folder.Get();
    const std::string aside = SetAsidePath(entry->Name).native();
    if (!StatusAt(parent, entry->NameText()) && StatusAt(parent, aside.c_str())) {
        renameat(parent, aside.c_str(), parent, entry->NameText());
    }
    ClearName(*entry, aside);
    ClearName(*entry, DraftPath(entry->Name).native());
}

void ClearDrafts(const Path& root) {
    const Descriptor folder = OpenFolder(root);
    const auto below = BelowResources(root);
    if (folder) ClearDraftsIn(folder.Get(), below.value_or(root), below.has_value(), 0);
}

bool FolderIsWritable(const Path& folder) { return access(folder.c_str(), W_OK | X_OK) == 0; }

std::optional<std::uintmax_t> FileSize(const Path& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) return std::nullopt;
    return size;
}

std::optional<Bytes> ReadFile(const Path& path, std::uintmax_t maxSize) {
    return ReadOpened(Descriptor(OpenBundleFile(path, readFlags)), maxSize);
}

bool OpenFileStream(const Path& path, std::ifstream& stream) {
    const Descriptor file(OpenBundleFile(path, readFlags));
    struct stat status {};
    stream.close();
    if (!file || fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
    // The file found, whatever has been renamed since, through the system's name for what the program holds open.
    stream.open("/proc/self/fd/" + std::to_string(file.Get()), std::ios::binary);
    return stream.is_open();
}

std::optional<std::string> ReadTextFile(const Path& path, std::uintmax_t maxSize) {
    const auto content = ReadFile(path, maxSize);
    if (!content) return std::nullopt;
    return std::string(AsText(*content));
}

std::optional<Bytes> ReadOwnFile(const Path& path, std::uintmax_t maxSize) {
    return ReadOpened(Descriptor(OpenBeneathResources(path, readFlags)), maxSize);
}

std::optional<Bytes> ReadFileBy(WriterEnum writer, const Path& path, std::uintmax_t maxSize) {
    return writer == WriterEnum::bundle ? ReadFile(path, maxSize) : ReadOwnFile(path, maxSize);
}

std::optional<std::string> ReadOwnTextFile(const Path& path, std::uintmax_t maxSize) {
    const auto content = ReadOwnFile(path, maxSize);
    if (!content) return std::nullopt;
    return std::string(AsText(*content));
}

EntryKindEnum EntryKind(const Path& path) {
    const auto entry = OpenEntry(path);
    const auto status = entry ? StatusAt(entry->Folder.Get(), entry->NameText()) : std::nullopt;
    if (!status) return EntryKindEnum::missing;
    if (S_ISREG(status->st_mode)) return EntryKindEnum::regularFile;
    return S_ISDIR(status->st_mode) ? EntryKindEnum::folder : EntryKindEnum::other;
}

std::optional<Path> SetAside(const Path& path) {
    const auto entry = OpenEntry(path);
    if (!entry) return std::nullopt;
    const auto aside = SetAsideAt(entry->Folder.Get(), entry->Name);
    if (!aside) return std::nullopt;
    return Beside(path, *aside);
}

bool RemoveEntry(const Path& path) {
    const auto entry = OpenEntry(path);
    return entry ? RemoveAt(entry->Folder.Get(), entry->Name) : errno == ENOENT;
}

std::vector<std::string> FolderEntries(const Path& folder) {
    const Descriptor opened = OpenFolder(folder);
    return opened ? NamesIn(opened.Get()) : std::vector<std::string>{};
}

bool CopyOwnFile(const Path& from, const Path& to, std::uintmax_t maxSize) {
    const auto entry = OpenEntry(from);
    if (!entry) return true;
    const Descriptor source(openat(entry->Folder.Get(), entry->NameText(), readFlags | O_NOFOLLOW | O_CLOEXEC));
    struct stat status {
    }, folder{};
    if (!source || fstat(source.Get(), &status) != 0 || fstat(entry->Folder.Get(), &folder) != 0) return true;
    // What a third account put in a folder that every account writes stays its own, and goes into nothing of this
    // one's.
    const bool carried = PutByFoldersOwner(folder, status) || status.st_uid == geteuid();
    if (!S_ISREG(status.st_mode) || !carried || static_cast<std::uintmax_t>(status.st_size) > maxSize) return true;
    const auto content = ReadOpened(source, maxSize);
    if (!content) return true;
    FileDraft draft(to, fs::perms(status.st_mode) & fs::perms::all);
    draft.Append(*content);
    return draft.Commit() == WriteResultEnum::done;
}

int CreateSharedFile(const Path& path) {
    const auto entry = OpenEntry(path);
    if (!entry) return -1;
    const std::string draft = DraftPath(entry->Name).native();
    Descriptor file = CreateDraft(*entry, draft);
    // The mode is set before the file takes its name, so that no start cut short leaves one that others cannot replace.
    if (!file || fchmod(file.Get(), static_cast<mode_t>(worldWritableMode)) != 0 ||
        !RenameInto(entry->Folder.Get(), entry->Place, draft, entry->Name, entry->Shared)) {
        const int error = errno;
        unlinkat(entry->Folder.Get(), draft.c_str(), 0);
        errno = error;
        return -1;
    }
    return file.Release();
}

FileDraft::FileDraft(const Path& target, FileModeEnum mode) : FileDraft(target, ModeOf(mode)) {}

FileDraft::FileDraft(const Path& target, std::filesystem::perms mode) : mode_(mode) {
    auto entry = OpenEntry(target);
    if (!entry) return;
    place_ = entry->Place;
    name_ = entry->Name;
    draft_ = DraftPath(entry->Name).native();
    file_ = CreateDraft(*entry, draft_).Release();
    shared_ = entry->Shared;
    folder_ = entry->Folder.Release();
}

FileDraft::~FileDraft() {
    if (file_ >= 0) close(file_);
    if (folder_ < 0) return;
    if (!committed_) unlinkat(folder_, draft_.c_str(), 0);
    close(folder_);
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
    fchmod(file_, static_cast<mode_t>(mode_));
    if (close(std::exchange(file_, -1)) != 0) return WriteResultEnum::cannotClose;
    committed_ = RenameInto(folder_, place_, draft_, name_, shared_);
    return committed_ ? WriteResultEnum::done : WriteResultEnum::cannotCreate;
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
