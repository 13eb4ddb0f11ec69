/// A child process that does not outlive its owner.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "base/Files.h"

namespace sonavo {

/// An account of the computer for a child to run as, in place of this process's own.
struct AccountRec {
    uid_t User = 0;
    gid_t Group = 0;
    /// Its HOME, which it can write; the sound client and the graphics library keep their files there.
    Path Home;
    /// Folders that it cannot enter, as it cannot a checkout in a home that only its owner enters: in the place of each
    /// the child finds an empty folder of root's alone, where the system lets root give it a view of its own.
    std::vector<Path> Unreachable;
};

class Process {
public:
    /// No shell is involved. Standard output goes to `output`, when one is named. With an account the child has its
    /// user, group and home alone, and no supplementary groups; only root can start one so.
    explicit Process(const std::vector<std::string>& command, const Path& output = {},
                     const std::optional<AccountRec>& account = {});
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// The exit code (128 plus the signal of a killed process), or empty when it still runs after that time.
    std::optional<int> WaitForExit(int timeoutMs);
    /// Ends it at once, as a power cut would: it has no chance to finish what it is writing. Returns once it is gone.
    void Kill();

private:
    pid_t id_;
    std::optional<int> exitCode_;
};

}  // namespace sonavo
