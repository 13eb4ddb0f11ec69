/// The fifteen lines from C2 to C6 that a pitch is shown against, and the ball that shows it.
#pragma once

#include "lessons/narration/Cue.h"
#include "scoreview/NoteState.h"

namespace sonavo {

constexpr int levelLineCount = 15;
constexpr int middleCLine = 7;

/// Lines count from the bottom.
constexpr int LevelLineY(int line) { return 320 + 20 * line; }

/// Both included.
void DrawReferenceLines(int first = 0, int last = levelLineCount - 1);

/// The ball lies at A1 while no note is heard.
constexpr double ballAtRest = 55;

// Also the ball's colours.
constexpr NoteStateEnum lowMarker = NoteStateEnum::future;
constexpr NoteStateEnum highMarker = NoteStateEnum::past;

void DrawPitchBall(double frequency, NoteStateEnum color = NoteStateEnum::current);

/// Purrin lifts his baton at that step, and is pointing again after `tapSteps`.
constexpr int tapSteps = 3;
PoseEnum TapPose(int firstStep);

/// Plays the cue with the name of the nearest note, such as "A#4", at the end of its caption.
void PlayCueNaming(NarrationCueRec cue, double frequency);

}  // namespace sonavo
