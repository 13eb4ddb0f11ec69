/// The debug log: a few lines that explain a stop or a misbehaving device.
#pragma once

#include <string_view>

#include "base/Files.h"

namespace sonavo {

/// Starts an empty log, a new file in the place of whatever lay at the path. Returns 0, or the system's error code.
int CreateDebugLog(const Path& path);

/// Lines go to the standard error stream again, as before the log was created.
void CloseDebugLog();

/// Until a log exists, as in the developer tools, lines go to the standard error stream.
void WriteDebugLine(std::string_view line);

}  // namespace sonavo
