/// What Purrin says in the general introduction, and where he stands while he says it.
///
/// Tables that are called anchored give x from a place that only the running lesson knows.
#pragma once

#include "lessons/narration/Cue.h"

namespace sonavo {

// Purrin's usual place, at the top right, and the balloons above it.
constexpr FigureRec home = At(750, 460);
constexpr FigureRec homePuzzled = At(750, 460, poseTalk, mouthNarrow);
constexpr BalloonRec homeBalloon = Down(760, 625, 60);
constexpr BalloonRec feedbackBalloon = Down(740, 630, 60);

extern const CueTable WelcomeCues;
extern const CueTable NoSoundCues;
extern const CueTable SoftNoiseCues;
extern const CueTable NoiseHeardCues;
extern const CueTable NoPitchCues;
extern const CueTable PitchHeardCues;

extern const CueTable NoRangeCues;
extern const CueTable NarrowRangeCues;
extern const CueTable GrandStaffCues;
extern const CueTable WalkCues;  ///< Anchored at the walking figure.
extern const CueTable KeepTheBeatCues;

extern const CueTable NoisyRoomCues;
extern const CueTable NoClapsCues;
extern const CueTable SoftClapsCues;
extern const CueTable ClapAdviceCues;
extern const CueTable GreatDrummerCues;
extern const CueTable FairDrummerCues;
extern const CueTable ClapMarksCues;
extern const CueTable ClapColorCues;  ///< Anchored at a note.
extern const CueTable RhythmCues;

/// In the order in which a clap is checked for them.
enum ClapFaultEnum { clapEarly, clapLate, clapWithAfterbeat, clapSoft };

/// Anchored at the faulty clap.
CueTable ClapFaultCues(ClapFaultEnum fault);

extern const CueTable QuietWaltzCues;
extern const CueTable NoNormalNoteCues;
extern const CueTable NoAccentCues;
extern const CueTable SilenceCues;
extern const CueTable LoudnessBandCues;  ///< Anchored at a bar of the loudness curve.
extern const CueTable InstrumentCues;

extern const CueTable WrongInstrumentCues;
extern const CueTable ClosingCues;

/// What plays along in the waltz exercise, from its first beat.
constexpr std::string_view waltzBackingClip = "PurrinBlueDanube1WithOffset";

/// The melody of the quiz, one cue for each instrument in the order of the buttons.
extern const CueTable QuizMelodyCues;

Script IntroScript();

// The steps at which a picture changes with what Purrin says, for his cues and the pictures alike.
inline constexpr int replayStep = 1959;       // the learner's note played back
inline constexpr int levelLinesStep = 2178;   // the first line that Purrin strikes
inline constexpr int namingFirstStep = 2798;  // "By the way"
inline constexpr int namingLastStep = 2876;   // the learner's note named
inline constexpr int lowestNoteStep = 3224;   // the learner's lowest note named
inline constexpr int highestNoteStep = 3266;  // the learner's highest note named
inline constexpr int pianoTurnStep = 3436;    // "We will put"
inline constexpr int timeVisibleStep = 5172;  // "But there is"
inline constexpr int walkFirstStep = 5236;    // "When you do anything at all,"
inline constexpr int steadyBeatStep = 5808;   // "The steady beat"
inline constexpr int accentWalkStep = 12634;  // the walk to the accented notes
inline constexpr int givingUpStep = 18091;    // the answer to the quiz
inline constexpr int notationStep = 19639;    // "Music notation"

}  // namespace sonavo
