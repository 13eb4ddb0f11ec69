/// The page that the overview, the information and the sample share.
#pragma once

#include "screens/lesson/LessonTexts.h"

namespace sonavo {

/// The tutor, the user and the lesson, and the lines on a white panel that reaches down to `panelBottom`.
void DrawLessonPage(const TextLines& lines, int panelBottom);

/// Leaves for what follows the reading: a narrated lesson itself, or else the exercise options.
void GoOnToLesson();

}  // namespace sonavo
