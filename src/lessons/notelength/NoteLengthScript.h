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

// The steps at which a picture changes with what Purrin says, for his cues and the pictures alike.
inline constexpr int twiceAsLongStep = 5273;         // "If we want to make a symbol for a note twice as long"
inline constexpr int beatAloneStep = 7180;           // "A beat alone"
inline constexpr int doubledHalfStep = 11002;        // "What happens if we double a half note?"
inline constexpr int wholeByHalvesStep = 11333;      // "that of a half note,"
inline constexpr int wholeByQuartersStep = 11416;    // "and four times that of a quarter note."
inline constexpr int valueRowsSlideStep = 11513;     // the silence after "and four times that"
inline constexpr int halfAQuarterStep = 11915;       // "It uses half the time of a quarter note."
inline constexpr int anotherEighthStep = 12067;      // "If another eighth note follows"
inline constexpr int newSymbolStep = 12441;          // "we have to imagine a new symbol"
inline constexpr int andSymbolStep = 12534;          // "Usually, the counting symbol used is an \"and\""
inline constexpr int plusSymbolStep = 12624;         // "Here depicted as a plus"
inline constexpr int clappingWrongStep = 13709;      // "Or we may end up clapping where we should not."
inline constexpr int halvedEighthStep = 14451;       // "When we halve an eighth note,"
inline constexpr int twoBeamsStep = 14784;           // "they can be written alternatively with 2 beams"
inline constexpr int widerScaleStep = 15228;         // the silence after "That means, we have to enlarge"
inline constexpr int sixteenthCountingStep = 15268;  // the silence before "For Sixteenth notes we need"
inline constexpr int countingSymbolsStep = 15483;    // "The counting symbols are:"
inline constexpr int buildUpStep = 15556;            // the silence after the counting symbols
inline constexpr int treeSlideStep = 15784;          // the silence after "and only play the counting symbols"

Script NoteLengthScript();

}  // namespace sonavo
