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

}  // namespace sonavo
