/// Grades a favourite against its own song, as a built-in lesson is graded against its own.
#pragma once

namespace sonavo {

/// For a song just imported into the favourite: its maximum becomes what a take that performs every note exactly
/// earns under the lesson's standard options, and in the same save the scores of the song before it go. The take is
/// judged a slice at a time, so that the window goes on drawing:
///
///     BeginGradingFavorite(lesson);
///     each frame:   if (!StepGradingFavorite()) draw FavoriteGradingProgress();
///
/// Until the grade is stored, the song, its options and its take stand in the records of the lesson in force; then
/// every record in memory is as it was. A song that cannot be loaded is not graded: the log says why, and its lesson
/// and every record stay as they were.
void BeginGradingFavorite(int lesson);
/// Judges the next five seconds of the take. True once the grade is stored.
bool StepGradingFavorite();
/// From 0 to 1.
double FavoriteGradingProgress();

/// As at the program's start: no grading under way, and the records of a grading that a new start cut short are not put
/// back.
void ResetFavoriteGrading();

}  // namespace sonavo
