#include "support/desktop/Process.h"

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>

namespace sonavo {
namespace {

/// Exit code of a child that could not take on its account.
constexpr int cannotBecomeAccount = 126;

/// An empty folder that only root enters over each one, in a view of the files that this process and its children alone
/// have.
void Hide(const std::vector<Path>& folders) {
    // A container may deny root a view of its own; the account then finds the folders as they are. Were the view not
    // private, the empty folders would hide the originals from the whole computer.
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return;
    // One that lies in a folder hidden before is gone already.
    for (const Path& folder : folders) mount("unreachable", folder.c_str(), "tmpfs", MS_RDONLY, "size=4k,mode=0700");
}

bool BecomeAccount(const AccountRec& account) {
    Hide(account.Unreachable);
    for (const char* name : {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME"}) setenv(name, account.Home.c_str(), 1);
    return setgroups(0, nullptr) == 0 && setgid(account.Group) == 0 && setuid(account.User) == 0;
}

}  // namespace

Process::Process(const std::vector<std::string>& command, const Path& output, const std::optional<AccountRec>& account)
    : id_(fork()) {
    if (id_ < 0) throw std::runtime_error("cannot start " + command.front());
    if (id_ > 0) return;
    if (!output.empty()) dup2(open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDOUT_FILENO);
    if (account && !BecomeAccount(*account)) _exit(cannotBecomeAccount);
    // After the change of account, which clears it.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);
    execvp(arguments.front(), arguments.data());
    _exit(127);
}

Process::~Process() {
    for (const int signal : {SIGTERM, SIGKILL}) {
        if (exitCode_) return;
        kill(id_, signal);
        WaitForExit(5000);
    }
}

void Process::Kill() {
    if (exitCode_) return;
    kill(id_, SIGKILL);
    WaitForExit(60'000);
}

std::optional<int> Process::WaitForExit(int timeoutMs) {
    constexpr int pollMs = 2;
    for (int waited = 0; !exitCode_; waited += pollMs) {
        int status = 0;
        if (waitpid(id_, &status, WNOHANG) == id_) {
            exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        } else if (waited >= timeoutMs) {
            break;
        } else {
            usleep(pollMs * 1000);
        }
    }
    return exitCode_;
}

}  // namespace sonavo
