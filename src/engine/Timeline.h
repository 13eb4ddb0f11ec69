/// Where in the song a run, a replay or a demonstration stands.
#pragma once

#include "engine/View.h"

namespace sonavo {

struct TimelineRec {
    int TickIndex = -1;  ///< -1 before the first tick.
    int NowSample = 0;   ///< The start of the tick's block.
    int NowMs = 0;

    /// While the run waits for the learner, every planned time moves on by a block a tick.
    int WaitShiftCount = 0;
    int TimeShiftMs = 0;

    // What is being judged.
    int CurrentNote = 0;
    int CurrentChord = 0;
    int CurrentPart = 0;
    int CurrentPartFirst = 0;
    int CurrentPartLast = 0;

    // What the schedulers play next.
    int ClickCursor = 0;
    int MelodyCursor = 0;
    int ChordCursor = 0;

    /// The count-off's beat, as its last click counted it: 1 to `Song.MeterNumerator`; 0 before the first click.
    int BeatInBar = 0;

    bool operator==(const TimelineRec&) const = default;
};

inline TimelineRec Timeline;

/// Back to the start of part 0: clock, tick, cursors and view. The marks in the song and the take stay.
void RewindTimeline();

/// Marks every click, note and chord as not yet played, and forgets the notes' peaks and shifts.
void ClearSongMarks();

/// Makes the part the current one, with no note missed yet.
void LoadPart(int part);

/// When the last note of the current part ends.
int PartEndMs();

/// The part's last note ends within two ticks of the block just taken.
bool PartHasEnded();

/// Goes on to the next part. False when the current one is the last.
bool AdvancePart();

/// A point of the time line to come back to, as after listening to a part.
struct TimelineSnapshotRec {
    TimelineRec Line;
    ViewScrollRec Scroll;
    int CapturedSampleCount = 0;
};

TimelineSnapshotRec SnapshotTimeline();

/// Goes back, and lets everything that was played since sound again.
void RestoreTimeline(const TimelineSnapshotRec& snapshot);

}  // namespace sonavo
