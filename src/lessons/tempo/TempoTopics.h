/// The topics of the tempo lesson, for the table that puts them in order.
#pragma once

#include "lessons/narration/Lesson.h"

namespace sonavo {

/// Those that the script refers to.
enum TempoTopicEnum { topicLargo = 6, topicQuiz = 14, topicBarsAndMeasures = 15, topicSetTheBars = 16 };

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
