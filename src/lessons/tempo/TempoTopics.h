/// The topics of the tempo lesson, for the table that puts them in order.
#pragma once

#include <optional>

#include "lessons/narration/Lesson.h"
#include "lessons/tempo/BarExercise.h"

namespace sonavo {

/// Those that the script refers to.
enum TempoTopicEnum { topicLargo = 6, topicQuiz = 14, topicBarsAndMeasures = 15, topicSetTheBars = 16 };

/// What the learner has done in this visit of the lesson. Put back when the lesson is entered.
struct TempoProgressRec {
    // Entries of `tempoMarkings`.
    int TempoQuizPiece = 0;
    std::optional<int> TempoQuizAnswer;
    BarVerdictEnum BarVerdict = BarVerdictEnum::right;
};

inline TempoProgressRec TempoProgress;

void EnterSteadyBeat(ArrivalEnum arrival);
void DisplaySteadyBeat();
void EnterBeatsPerMinute60(ArrivalEnum arrival);
void EnterPrettySlow(ArrivalEnum arrival);
void DisplayPrettySlow();
void EnterBeatsPerMinute120(ArrivalEnum arrival);

void EnterTempoMarkings(ArrivalEnum arrival);
void DisplayTempoMarkings();
void EnterMarkingDemo(ArrivalEnum arrival);
void DisplayMarkingDemo();

void EnterReadyForQuiz(ArrivalEnum arrival);
void DisplayReadyForQuiz();
void EnterTempoQuiz(ArrivalEnum arrival);
void DisplayTempoQuiz();

void EnterBarsAndMeasures(ArrivalEnum arrival);
void DisplayBarsAndMeasures();
void EnterSetTheBars(ArrivalEnum arrival);
void DisplaySetTheBars();
void EnterSummary(ArrivalEnum arrival);
void DisplaySummary();

}  // namespace sonavo
