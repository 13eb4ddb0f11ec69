/// Makes a lesson differ from load to load: shuffled notes, random pitches, intervals and hidden notes.
#pragma once

#include <span>

#include "engine/Song.h"

namespace sonavo {

/// Rearranges the current song as its parts ask. Random pitches lie `octavesDown` below the range that a part names.
void ArrangeParts(std::span<const ExercisePartRec> parts, int octavesDown);

}  // namespace sonavo
