/// Writes the parts file of an imported song: one part to a bar.
#pragma once

#include <string>
#include <string_view>

#include "engine/Song.h"

namespace sonavo {

/// A speed factor that a parts file cannot have is replaced by the nearest that it can.
std::string ConvertAbcToExerciseParts(std::string_view notation, ExerciseTypeEnum type, double speedFactor);

}  // namespace sonavo
