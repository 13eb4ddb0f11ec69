/// One program at a time on an installation: each keeps its records in memory and rewrites them whole, so a second one
/// would undo what the first saved, and its start-up's clean-up would sweep away the first one's drafts.
#pragma once

#include "base/Files.h"

namespace sonavo {

/// Locks the resource folder itself for as long as the program lives, so no file is created and every account that
/// can read the folder takes part. The system releases it however the program ends. A call drops the lock that an
/// earlier call of this process took. False only while another program holds it; a folder that cannot be opened, or
/// a file system without locks, lets the start go on unguarded, and the start-up finds out what else is wrong.
[[nodiscard]] bool LockInstallation(const Path& resources);

}  // namespace sonavo
