/// The sample performances that a learner can listen to before an exercise.
#pragma once

#include <span>

#include "make-lessons/Lesson.h"

namespace sonavo::tools {

/// Performs those of the lessons that have a cast. Their folders, the sound bank and the SoundFont must be in place.
void RecordSamples(std::span<const LessonRec> lessons);

}  // namespace sonavo::tools
