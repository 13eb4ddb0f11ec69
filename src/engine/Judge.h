/// The one judge of ticks, notes and parts. The same take under the same options always comes to the same totals.
#pragma once

namespace sonavo {

/// A peak from here on is a sound made on purpose: a clap, or a broken rest.
constexpr int audiblePeak = 8000;

// A soft note stays at or below the one, a loud note at or above the other, any other note between them.
constexpr int softPeakLimit = 16000;
constexpr int loudPeakLimit = 24000;

/// Forgets the hits of the note in progress and sets the totals to 0.
void ResetJudge();

/// Starts the next tick: its time, the scoring of a note that has ended, the next note and chord, and the scroll.
/// False when this is the last tick that the take has room for.
bool AdvanceTick();

/// Moves `Timeline.TickIndex`, the time, the current note and chord and the scroll on without judging anything.
void AdvanceUnjudgedTick();

/// Judges pitch and loudness at `Timeline.TickIndex` and, with `WaitTillHit`, holds the time line until the note is
/// found.
void JudgeTick();

/// Judges a recorded tick again, into the replay's verdicts. The time line waits exactly where it did in the run.
void JudgeReplayTick();

/// The time line stood still in the latest tick or has not been released since.
bool WaitingForPitch();

/// Keeps the loudest peak around each note's start (a quarter of a note to either side) and in its middle.
void TrackOnsetPeak(int nowSample, int peak, int peakPosition);

/// Whether the part that has just ended was sung well enough. A skip excuses a miss on its last note.
bool JudgePartEnd(bool skipped);

/// Counts the note that is still sounding when a take ends.
void JudgeTakeEnd();

}  // namespace sonavo
