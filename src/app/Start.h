/// All that happens before the event loop takes over.
#pragma once

#include "base/Files.h"

namespace sonavo {

/// Finds the resources beside the executable's "bin" folder, opens the log, the sound devices and the window, and arms
/// the first tick.
void StartSonavo(const Path& executable);

}  // namespace sonavo
