/// The options that each lesson starts with.
#pragma once

#include <array>

#include "content/Catalogue.h"
#include "engine/Options.h"

namespace sonavo {

/// Indexed by lesson number; entry 0 belongs to no lesson.
extern const std::array<LessonOptionsRec, lastLesson + 1> LessonOptionTable;

/// Puts the lesson's standard options in force. A favourite keeps `Tempo`, which comes from its song.
void ApplyStandardOptions(int lesson);

}  // namespace sonavo
