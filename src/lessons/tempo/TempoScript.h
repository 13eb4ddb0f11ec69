/// What Purrin says in the tempo lesson, and where he stands while he says it.
#pragma once

#include "lessons/narration/Cue.h"

namespace sonavo {

constexpr std::string_view blopClip = "PurrinBlop.wav";

extern const CueTable SteadyBeatCues;
extern const CueTable PrettySlowCues;
extern const CueTable TempoMarkingsCues;
extern const CueTable ReadyForQuizCues;
extern const CueTable WrongAnswerCues;
extern const CueTable BarsAndMeasuresCues;
extern const CueTable TooManyBarsCues;
extern const CueTable MissedBarsCues;
extern const CueTable SummaryCues;

/// Purrin names a tempo marking, 0 (Largo) to 6 (Presto), before its demonstration.
CueTable MarkingNameCues(int marking);

Script TempoScript();

// The steps at which a picture changes with what Purrin says, for his cues and the pictures alike.
inline constexpr int storyFirstStep = 543;   // "In childhood"
inline constexpr int rainStep = 1151;        // the rain after "If it is steadily"
inline constexpr int storyLastStep = 1852;   // the end of the story
inline constexpr int climbFirstStep = 5050;  // the climb up the tempo markings
inline constexpr int climbLastStep = 5104;   // its top

}  // namespace sonavo
