/// The topics of the general introduction, for the table that puts them in order.
///
/// Each exercise is followed by its feedback. A learner who reaches a feedback topic by a button has no result to be
/// told about, and hears only the explanations.
#pragma once

#include <optional>

#include "lessons/intro/RunResults.h"
#include "lessons/intro/SustainedNotes.h"
#include "lessons/narration/Lesson.h"

namespace sonavo {

/// What the learner has done in this visit of the lesson. Put back when the lesson is entered.
struct IntroProgressRec {
    /// Whether each feedback answers the exercise just done, rather than having been reached by a button.
    bool NoiseMeasured = false;
    bool PitchMeasured = false;
    bool RangeMeasured = false;
    // What the microphone exercises have found. The sung note's samples are still in `RecordingBuffer` when its
    // exercise ends.
    int NoiseLevelResult = 0;
    std::optional<SustainedNoteRec> SungNote;
    std::optional<PitchRangeRec> SungRange;
    /// Empty when the run was skipped.
    std::optional<BeatResultEnum> BeatResult;
    /// The last clap that went wrong, or else the first good one after the opening note.
    int ShownNote = 0;
    WaltzResultEnum RhythmResult = WaltzResultEnum::passed;
    /// Drawn once, so that a learner who was wrong hears the same instrument again.
    std::optional<int> QuizInstrument;
    /// No answer counts as a right one.
    bool AnsweredWrongly = false;
};

inline IntroProgressRec IntroProgress;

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
