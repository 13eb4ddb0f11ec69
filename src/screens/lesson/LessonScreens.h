/// Choosing a lesson and reading about it: the list, the overview, the information and the sample.
#pragma once

namespace sonavo {

/// As the program starts: the first page.
void ResetLessonSelection();
/// Opens at the bookmark's page for a user who has just been chosen, and otherwise at the page last shown.
void EnterLessonSelection();
void DisplayLessonSelection();

void EnterLessonOverview();
void DisplayLessonOverview();

void EnterExerciseInfo();
void DisplayExerciseInfo();

/// As the program starts: no sample loaded. Touches no device.
void ResetLessonSample();
void EnterLessonSample();
void DisplayLessonSample();

/// Leaves for the loader with the current lesson and its standard options.
void StartCurrentLesson();

}  // namespace sonavo
