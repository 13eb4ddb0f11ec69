/// What Purrin says in the note-length lesson, and where he stands while he says it.
#pragma once

#include "lessons/narration/Cue.h"

namespace sonavo {

extern const CueTable PitchAndLengthCues;
extern const CueTable MissingTheBeatCues;
/// The verdicts that are not about one clap.
extern const CueTable ClapsTooSoftCues;
extern const CueTable NoFaultCues;
extern const CueTable NoFaultAgainCues;
extern const CueTable SecondChanceCues;
extern const CueTable CountingCues;
extern const CueTable LongerNotesCues;
extern const CueTable ShorterNotesCues;
extern const CueTable FarmSongCues;
extern const CueTable SixteenthsCues;
extern const CueTable RememberCues;

/// The window of the verdict on a take.
inline constexpr int firstVerdictStep = 6772;
inline constexpr int secondVerdictStep = 10548;
inline constexpr int verdictSteps = 120;

Script NoteLengthScript();

}  // namespace sonavo
