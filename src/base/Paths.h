/// Where the program's data lie.
#pragma once

#include "base/Files.h"

namespace sonavo {

/// The bundle's "Resources" folder, set once at start-up.
inline Path ResourceDir;

/// A file or folder below ResourceDir; names are found without regard to case.
inline Path ResourcePath(const Path& relative) { return ResolveIgnoringCase(ResourceDir, relative); }

}  // namespace sonavo
