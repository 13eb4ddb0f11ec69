/// The waiting page before a narrated lesson. It loads a picture or a few clips each tick, while a tune plays.
#pragma once

#include "lessons/narration/Lesson.h"

namespace sonavo {

void BeginLoader(const NarratedLessonRec& lesson);

/// True when all is loaded.
bool StepLoader();

}  // namespace sonavo
