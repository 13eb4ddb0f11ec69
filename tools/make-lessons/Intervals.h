/// The rule that stands for the sources of the 72 interval lessons.
#pragma once

#include "make-lessons/Lesson.h"

namespace sonavo::tools {

LessonRec IntervalLesson(int number);

}  // namespace sonavo::tools
