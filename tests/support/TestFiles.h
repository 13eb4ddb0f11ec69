/// Folders and files for tests and benchmarks. Nothing here writes to what the build made.
#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "base/Files.h"
#include "base/Wave.h"

namespace sonavo {

/// The assets as the build made them. Read only.
Path BuiltResources();

/// In bytes, the most that a test reads whole of a file that no reader of the program bounds. The program's log, or a
/// helper's: some lines each.
constexpr std::uintmax_t largestLog = 1 << 20;
/// A record file, or what a start kept of one: the users file holds 78 kB, the score file 8 kB.
constexpr std::uintmax_t largestRecordFile = 1 << 20;
/// Any file of an installation, the bundle's or one that the program wrote: none is larger than a WAV file that the
/// program reads, and the SoundFont, of 6 MB, is the bundle's largest.
constexpr std::uintmax_t largestInstalledFile = largestWaveFile;
/// What a test wrote itself to find again: a word or two.
constexpr std::uintmax_t largestTestText = 1 << 10;

/// A fresh folder that goes with its owner.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const Path& Location() const { return location_; }
    Path operator/(const Path& relative) const { return location_ / relative; }

private:
    Path location_;
};

/// While it lives, no file that this process writes grows beyond `room` bytes, as on a disk that is all but full. What
/// stands in the way of a draft can be set aside, but this stops any account, root too.
class FullDisk {
public:
    explicit FullDisk(std::uintmax_t room);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit limit_{};
};

/// While it lives, this account can neither add files to the folder nor remove them from it. Root, whom permissions do
/// not stop, finds it immutable as well. Throws when the file system allows neither.
class UnwritableFolder {
public:
    explicit UnwritableFolder(Path folder);
    ~UnwritableFolder();
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;

private:
    bool SetImmutable(bool immutable) const;

    Path folder_;
    std::filesystem::perms perms_;
    bool immutable_ = false;
};

/// Ids that no account or file of a computer has.
constexpr uid_t firstSpareAccount = 64001, secondSpareAccount = 64002;

/// Runs `check` in a child process as an account that owns nothing of the computer, which only root can start. Empty
/// when the child could not become that account.
std::optional<bool> CheckAsAnotherAccount(const std::function<bool()>& check, uid_t account = firstSpareAccount);

/// Makes `folder` a new installation's resource folder: real folders holding links to the built files. The program and
/// PutFile replace a file rather than write into it, so the originals are safe.
void LinkResources(const Path& folder);

/// The names that were added, removed or changed between two pictures of some files, such as paths and what they hold.
template <typename Picture>
std::vector<typename Picture::key_type> Changes(const Picture& before, const Picture& after) {
    std::vector<typename Picture::key_type> changes;
    for (const auto& [name, entry] : before) {
        if (!after.contains(name) || after.at(name) != entry) changes.push_back(name);
    }
    for (const auto& [name, entry] : after) {
        if (!before.contains(name)) changes.push_back(name);
    }
    return changes;
}

/// Creates or replaces the file, and any folder above it.
void PutFile(const Path& path, ByteSpan content);
inline void PutFile(const Path& path, std::string_view text) { PutFile(path, AsBytes(text)); }

/// In bytes: more than a test machine's memory, so that a reader that read such a file whole would run out of it, or
/// read zeros for minutes.
constexpr std::uintmax_t hugeFileSize = std::uintmax_t{64} << 30;

/// Puts a file of `size` bytes of zeros in the place of whatever lies at the path, a link itself rather than what it
/// leads to, as `truncate -s` makes one: sparse, on next to no room of the disk, with the mode of what the program
/// writes for all. Throws on a file system that would give it the room.
void PutSparseFile(const Path& path, std::uintmax_t size = hugeFileSize);

}  // namespace sonavo
