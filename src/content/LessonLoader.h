/// Makes the chosen lesson's folder the current song, ready to be sung.
#pragma once

#include "frame/Globals.h"

namespace sonavo {

/// Go straight to the exercise, without the lesson overview.
inline bool SkipIntroduction = false;

/// Loads `CurrentLesson` for `CurrentUser.CurrentTessitura`, arranges its random parts anew, readies its accompaniment
/// and sets `CurrentScreen` to the screen that follows. This is the display procedure of `screenLessonLoader`.
void LoadLesson();

/// Where a lesson goes on after its overview.
ScreenEnum FirstScreenOfLesson(int lesson);

}  // namespace sonavo
