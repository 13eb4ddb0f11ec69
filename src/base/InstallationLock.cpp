#include "base/InstallationLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace sonavo {
namespace {

/// The open folder that holds the lock; -1 for none. A lock belongs to this one opening of the folder, so that another
/// opening is refused, even in this process.
int LockedFolder = -1;

}  // namespace

bool LockInstallation(const Path& resources) {
    if (LockedFolder >= 0) close(LockedFolder);
    LockedFolder = open(resources.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (LockedFolder < 0) return true;
    if (flock(LockedFolder, LOCK_EX | LOCK_NB) == 0) return true;
    const bool heldElsewhere = errno == EWOULDBLOCK;
    close(LockedFolder);
    LockedFolder = -1;
    return !heldElsewhere;
}

}  // namespace sonavo
