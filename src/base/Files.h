/// Whole files in and out. Every file that the program writes goes through ReplaceFile, or a FileDraft
/// when it is too long to hold in memory; a folder that must change all at once goes through ReplaceFolder.
///
/// Every account may put what it likes in the resource folder, so below it a path is opened in one step that follows
/// no link and leaves no folder of it (see ResourceDir): what the program writes, and what it reads of its own, stay in
/// the installation. A folder is held open while names in it change, and a FIFO is never waited on.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "base/Bytes.h"

namespace sonavo {

using Path = std::filesystem::path;

/// Empty unless the path is a regular file that can be read to its end and has at most `maxSize` bytes. Every account
/// may put a file of any size in the resource folder, so each caller names the most that what it reads can hold; a
/// larger file is not read at all. Below the resource folder, it is a file of the bundle's, a lesson's, a sound or a
/// picture: it may lie behind a link that the owner of the link's folder put there, as in a test's installation, but
/// never behind one that another account could have put in a folder that every account writes, and it is not another
/// account's file in such a folder.
std::optional<Bytes> ReadFile(const Path& path, std::uintmax_t maxSize);
std::optional<std::string> ReadTextFile(const Path& path, std::uintmax_t maxSize);

/// Opens for reading in pieces, as ReadFile would read it whole; false, with the stream closed, where ReadFile would
/// find nothing.
bool OpenFileStream(const Path& path, std::ifstream& stream);

/// What the program wrote itself below the resource folder (a record, a note, the take, an imported song): read as
/// ReadFile does, but never through a link. Elsewhere, as ReadFile.
std::optional<Bytes> ReadOwnFile(const Path& path, std::uintmax_t maxSize);
std::optional<std::string> ReadOwnTextFile(const Path& path, std::uintmax_t maxSize);

/// Who wrote a file below the resource folder, and so how it is read: the bundle's as ReadFile reads it, the program's
/// own (a record, a rendering, an imported song) as ReadOwnFile does.
enum class WriterEnum { bundle, program };
std::optional<Bytes> ReadFileBy(WriterEnum writer, const Path& path, std::uintmax_t maxSize);

/// Empty unless the path is a regular file.
std::optional<std::uintmax_t> FileSize(const Path& path);

enum class EntryKindEnum { missing, regularFile, folder, other };
/// What lies at the name; a link is `other`, whatever it leads to.
EntryKindEnum EntryKind(const Path& path);

/// The names in the folder, which is not looked for behind a link below the resource folder.
std::vector<std::string> FolderEntries(const Path& folder);

/// Moves whatever lies at the name, a link itself rather than what it leads to, to the first free one of "NAME.old1",
/// "NAME.old2", ... without ever replacing one; that path, or empty when it cannot be moved.
std::optional<Path> SetAside(const Path& path);

/// Removes whatever lies at the name, a folder with all it holds, and a link rather than what it leads to; a folder
/// goes whole or not at all. True when nothing is left there.
bool RemoveEntry(const Path& path);

/// What the program writes is shared by all accounts of a computer, and so is world-writable (a data file needs no
/// execute bit); what only its writer may change is still read by all. Neither depends on the process's umask.
enum class FileModeEnum { worldWritable, readableByAll };

/// Read and write for every account.
constexpr std::filesystem::perms worldWritableMode =
    std::filesystem::perms::owner_read | std::filesystem::perms::owner_write | std::filesystem::perms::group_read |
    std::filesystem::perms::group_write | std::filesystem::perms::others_read | std::filesystem::perms::others_write;
/// Read for every account, written by the owner alone.
constexpr std::filesystem::perms readableByAllMode =
    std::filesystem::perms::owner_read | std::filesystem::perms::owner_write | std::filesystem::perms::group_read |
    std::filesystem::perms::others_read;

enum class WriteResultEnum { done, cannotCreate, cannotWrite, cannotClose };

/// A file being written beside its target. It takes the target's place in Commit, and otherwise leaves no trace.
class FileDraft {
public:
    explicit FileDraft(const Path& target, FileModeEnum mode = FileModeEnum::worldWritable);
    FileDraft(const Path& target, std::filesystem::perms mode);
    ~FileDraft();
    FileDraft(const FileDraft&) = delete;
    FileDraft& operator=(const FileDraft&) = delete;

    /// False from the first failure on, which Commit reports too.
    bool Append(ByteSpan content);
    /// For a header that is known only at the end.
    void RewriteStart(ByteSpan content);
    [[nodiscard]] WriteResultEnum Commit();

private:
    std::filesystem::perms mode_;
    /// The folder of the target, held open, and the names in it.
    int folder_ = -1;
    Path place_;
    std::string name_;
    std::string draft_;
    bool shared_ = false;
    int file_ = -1;
    bool failed_ = false;
    bool committed_ = false;
};

/// Writes beside the target, checks, sets the mode and renames: an interruption leaves the old file or the new one.
/// Whatever lay at the target's name is replaced, not written through; a folder there is set aside.
[[nodiscard]] WriteResultEnum ReplaceFile(const Path& path, ByteSpan content,
                                          FileModeEnum mode = FileModeEnum::worldWritable);

/// Copies a regular file of at most `maxSize` bytes with its mode, never through a link, when it is this account's or
/// was put in its folder by the folder's owner. Anything else at `from`, a larger file or one that this account cannot
/// read too, is left out, and that is no failure; false only when the copy cannot be written.
[[nodiscard]] bool CopyOwnFile(const Path& from, const Path& to, std::uintmax_t maxSize);

/// A new, empty, world-writable file in the place of whatever lay at the path, open for writing; -1 with errno set
/// when it cannot be made. Its mode is set before it takes the name.
int CreateSharedFile(const Path& path);

/// Where a file or folder is written before it takes the place of `target`. A name that a start removes, and which the
/// system allows however long the target's is.
Path DraftPath(const Path& target);
/// Where ReplaceFolder keeps the old folder for the moment between its two renames.
Path SetAsidePath(const Path& folder);

/// Fills a draft folder beside `folder` and puts it in the folder's place, with the old folder's mode, or one that lets
/// every account in where there was none. False, with the old folder as it was, when `fill` or a rename fails. Killed
/// at any point, it leaves the old folder or the new one whole, once RecoverFolder has run.
[[nodiscard]] bool ReplaceFolder(const Path& folder, const std::function<bool(const Path& draft)>& fill);
/// Puts the old folder back if a ReplaceFolder was killed between its renames, and removes what else it left.
void RecoverFolder(const Path& folder);
/// Removes the drafts below `root`, files and folders, that a killed save left behind.
void ClearDrafts(const Path& root);

/// True when this account may add and remove the folder's files.
bool FolderIsWritable(const Path& folder);

/// `relative` below `folder`. A name that exists only in another letter case takes that spelling.
Path ResolveIgnoringCase(const Path& folder, const Path& relative);

}  // namespace sonavo
