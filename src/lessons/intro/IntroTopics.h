/// The topics of the general introduction, for the table that puts them in order.
///
/// Each exercise is followed by its feedback. A learner who reaches a feedback topic by a button has no result to be
/// told about, and hears only the explanations.
#pragma once

#include "lessons/narration/Lesson.h"

namespace sonavo {

/// Goes on there after a topic's loading steps, however long they took.
void ResumeNarrationAt(int step);

/// For the answer to a failed exercise, which is repeated when the last cue is over.
void PlayCuesThenRetry(CueTable cues);

void DisplayWelcome();

void EnterNoiseTest(ArrivalEnum arrival);
void DisplayNoiseTest();
void EnterNoiseFeedback(ArrivalEnum arrival);
void DisplayNoiseFeedback();

void EnterSingAnyNote(ArrivalEnum arrival);
void DisplaySingAnyNote();
void EnterPitchFeedback(ArrivalEnum arrival);
void DisplayPitchFeedback();

void EnterMoveTheBall(ArrivalEnum arrival);
void DisplayMoveTheBall();
void EnterRangeFeedback(ArrivalEnum arrival);
void DisplayRangeFeedback();

void EnterBeatRun(ArrivalEnum arrival);
void DisplayBeatRun();
void EnterBeatFeedback(ArrivalEnum arrival);
void DisplayBeatFeedback();

void EnterWaltzRun(ArrivalEnum arrival);
void DisplayWaltzRun();
void EnterWaltzFeedback(ArrivalEnum arrival);
void DisplayWaltzFeedback();

void EnterInstrumentQuiz(ArrivalEnum arrival);
void DisplayInstrumentQuiz();
void DisplayInstrumentFeedback();

}  // namespace sonavo
