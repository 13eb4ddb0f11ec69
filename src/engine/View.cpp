#include "engine/View.h"

#include <algorithm>

#include "base/Rounding.h"
#include "engine/Song.h"
#include "engine/Timeline.h"
#include "frame/FrameClock.h"

namespace sonavo {
namespace {

constexpr int viewWidthPx = 1280;

/// A scroll takes a fifth of the time that it covers to announce itself, and as long again to move.
constexpr double scrollSpeed = 5;

/// Bar lines may take this much of the view before a scroll is brought forward for them.
constexpr float barLineAllowancePx = 50;

/// At a fast tempo the bar lines are wide, and would push the music out of the window before it is time to scroll.
int ExcessSpacingMs() {
    const int spacingMs = Tables.Notes[CurrentNote].SpacingMs - (ViewOffsetMs - ViewStartMs);
    // Half as much again, for those that pass while the scroll announces itself.
    return std::max(0, spacingMs - Nearest(barLineAllowancePx / PxPerMs)) * 3 / 2;
}

void MoveViewTo(int startMs) {
    ViewStartMs = std::max(ViewStartMs, startMs);
    while (ScrollFirstNote < Tables.NoteCount && Tables.Notes[ScrollFirstNote].PlayedAtMs != notPlayed &&
           Tables.Notes[ScrollFirstNote].PlayedAtMs < ViewStartMs) {
        ++ScrollFirstNote;
    }
    ViewOffsetMs = ViewStartMs + Tables.Notes[ScrollFirstNote].SpacingMs;
}

}  // namespace

void SetViewScale(double speedFactor) {
    PxPerMs = static_cast<float>(2100 / Song.MsPerBeat * 0.034 * speedFactor);
    ViewSpanMs = Nearest(viewWidthPx / PxPerMs);
}

void RewindView(int scrollDistancePx) {
    ViewStartMs = ViewOffsetMs = ScrollFirstNote = 0;
    AutoScrollMotion = {};
    AutoScrollMotion.DistanceMs = Nearest(static_cast<float>(scrollDistancePx) / PxPerMs);
    AutoScrollMotion.DurationMs = std::max(1, Nearest(AutoScrollMotion.DistanceMs / scrollSpeed));
}

void StartAutoScroll() {
    AutoScrollRec& scroll = AutoScrollMotion;
    if (scroll.Running || CaptureClockMs - ViewStartMs + ExcessSpacingMs() < scroll.DistanceMs) return;
    scroll.Running = scroll.Accelerating = true;
    scroll.StartMs = CaptureClockMs;
}

void UpdateAutoScroll() {
    AutoScrollRec& scroll = AutoScrollMotion;
    if (!scroll.Running) return;
    const int covered = Nearest(1.0 * scroll.DistanceMs * (CaptureClockMs - scroll.StartMs) / scroll.DurationMs);
    if (scroll.Accelerating) {
        scroll.ShiftMs = covered;
        scroll.Accelerating = covered <= scroll.DistanceMs;
        return;
    }
    scroll.ShiftMs = 2 * scroll.DistanceMs - covered;
    scroll.Running = scroll.ShiftMs > 0;
    if (scroll.Running) MoveViewTo(scroll.StartMs - scroll.ShiftMs);
}

}  // namespace sonavo
