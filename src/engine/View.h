/// Which stretch of the song the score view shows, the scroll that keeps up with the music, and the count curve on it.
///
/// A time t of note k is drawn at x = (t + Notes[k].SpacingMs - ViewOffsetMs) * PxPerMs + NotesStartX.
#pragma once

#include <vector>

#include "engine/CountCurve.h"

namespace sonavo {

/// A scroll first announces itself, while `ShiftMs` grows to the distance and the view stands still. Then the view
/// moves on by the distance while `ShiftMs` shrinks again. Each half takes the duration.
struct AutoScrollRec {
    int DistanceMs = 0;  ///< Also how far into the view the music gets before a scroll starts.
    int DurationMs = 0;
    int StartMs = 0;
    bool Running = false;
    bool Accelerating = false;  ///< In the first half.
    int ShiftMs = 0;
    bool operator==(const AutoScrollRec&) const = default;
};

/// How far the view has scrolled into the song.
struct ViewScrollRec {
    int ViewStartMs = 0;      ///< The time at the left edge.
    int ViewOffsetMs = 0;     ///< The same with the room of the bar lines scrolled away.
    int ScrollFirstNote = 0;  ///< The first note not scrolled away.
    AutoScrollRec AutoScrollMotion;
    bool operator==(const ViewScrollRec&) const = default;
};

struct ViewRec {
    float PxPerMs = 0.0357f;
    int NotesStartX = 150;
    int TimeSignatureX = 90;
    int ViewSpanMs = 35854;
    ViewScrollRec Scroll;
    /// As `ComputeCountCurve` last found it.
    std::vector<CountCurvePointRec> CountCurve;
    bool operator==(const ViewRec&) const = default;
};

inline ViewRec View;

/// Sets `View.PxPerMs` and `View.ViewSpanMs` from `Song.MsPerBeat`: a beat is 71.4 pixels wide at a speed factor of 1.
void SetViewScale(double speedFactor = 1);

/// Back to the start of the song, with a scroll due whenever the music is that far into the view.
void RewindView(int scrollDistancePx = 700);

/// Starts a scroll if one is due at `FrameClock.CaptureClockMs`.
void StartAutoScroll();

/// Moves a running scroll on to `FrameClock.CaptureClockMs`.
void UpdateAutoScroll();

}  // namespace sonavo
