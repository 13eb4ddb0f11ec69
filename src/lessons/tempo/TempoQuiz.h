/// The quiz in which the learner names the tempo of the refrain, with hints to switch on.
#pragma once

#include "lessons/narration/Lesson.h"

namespace sonavo {

/// Shows the quiz as it was answered. Skipping it counts as solving it.
void BeginQuizResult(ArrivalEnum arrival);

bool QuizIsSolved();

/// Confirms a right answer, and uncovers the notes and the tempo.
void RevealQuizSolution();

/// The buttons with their labels, to look at only.
void DrawAnsweredQuiz();

}  // namespace sonavo
