/// Saves the last take as a sound file that other programs can play.
#pragma once

#include "base/Files.h"

namespace sonavo {

/// Writes the take as a WAV file, and tells the learner in an alert how that went.
void ExportTakeWav(const Path& path);

}  // namespace sonavo
