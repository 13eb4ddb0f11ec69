/// Makes the chosen lesson's folder the current song, ready to be sung.
#pragma once

#include "frame/Globals.h"

namespace sonavo {

/// How a lesson chosen on the lesson list goes on, as the list's check boxes have it.
struct LessonRouteRec {
    /// Go straight to the exercise, without the lesson overview.
    bool SkipIntroduction = false;
    /// When it is off, a run starts without its options screen, and so does the first replay of it.
    bool ShowExerciseOptions = false;

    bool operator==(const LessonRouteRec&) const = default;
};

inline LessonRouteRec LessonRoute;

/// Loads `CurrentLesson` for `CurrentUser.CurrentTessitura`, arranges its random parts anew, readies its accompaniment
/// and sets `CurrentScreen` to the screen that follows, all at once.
void LoadLesson();

/// The same as `screenLessonLoader`: an accompaniment that has to be rendered first is rendered a slice a frame, behind
/// a progress bar.
void EnterLessonLoader();
void DisplayLessonLoader();

/// Where a lesson goes on after its overview.
ScreenEnum FirstScreenOfLesson(int lesson);

}  // namespace sonavo
