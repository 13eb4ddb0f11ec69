/// Keeps a rendered accompaniment for each tempo and transposition in the lesson's folder.
#pragma once

#include <optional>
#include <string>

#include "base/Files.h"

namespace sonavo {

std::string AccompanimentCacheName(int beatsPerMinute, int halfSteps);

/// The cached file, rendered first if need be. Empty when a favourite's MIDI file cannot be rendered; for a lesson of
/// the course that is a damaged installation, and a fatal stop.
std::optional<Path> PrepareAccompaniment(int lesson, int beatsPerMinute, int halfSteps);

/// Whether the file is one of the renderings that the cache keeps.
bool IsAccompanimentRendering(const Path& file);

}  // namespace sonavo
