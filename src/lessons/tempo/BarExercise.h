/// The exercise in which the learner places the bar lines of a piece in 3/4.
#pragma once

namespace sonavo {

enum class BarVerdictEnum { right, tooMany, missed };

/// Sets the right bar lines and no others, for a learner who skips the exercise.
void FillInBarSolution();

BarVerdictEnum JudgeBars();

/// Turns the buttons of the right bar lines green.
void ConfirmBars();

/// The buttons with their instructions, to look at only.
void DrawAnsweredBarExercise();

}  // namespace sonavo
