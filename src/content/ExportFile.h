/// The file that a take is exported to, and that the import screen's "Browse" offers.
#pragma once

#include "base/Files.h"

namespace sonavo {

/// Relative to the working directory.
inline Path GetExportFilePath() { return "ExportFile.txt"; }

}  // namespace sonavo
