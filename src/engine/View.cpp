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
    const int spacingMs =
        Tables.Notes[Timeline.CurrentNote].SpacingMs - (View.Scroll.ViewOffsetMs - View.Scroll.ViewStartMs);
    // Half as much again, for those that pass while the scroll announces itself.
    return std::max(0, spacingMs - Nearest(barLineAllowancePx / View.PxPerMs)) * 3 / 2;
}

void MoveViewTo(int startMs) {
    View.Scroll.ViewStartMs = std::max(View.Scroll.ViewStartMs, startMs);
    while (View.Scroll.ScrollFirstNote < Tables.NoteCount &&
           Tables.Notes[View.Scroll.ScrollFirstNote].PlayedAtMs != notPlayed &&
           Tables.Notes[View.Scroll.ScrollFirstNote].PlayedAtMs < View.Scroll.ViewStartMs) {
        ++View.Scroll.ScrollFirstNote;
    }
    View.Scroll.ViewOffsetMs = View.Scroll.ViewStartMs + Tables.Notes[View.Scroll.ScrollFirstNote].SpacingMs;
}

}  // namespace

void SetViewScale(double speedFactor) {
    View.PxPerMs = static_cast<float>(2100 / Song.MsPerBeat * 0.034 * speedFactor);
    View.ViewSpanMs = Nearest(viewWidthPx / View.PxPerMs);
}

void RewindView(int scrollDistancePx) {
    View.Scroll.ViewStartMs = View.Scroll.ViewOffsetMs = View.Scroll.ScrollFirstNote = 0;
    View.Scroll.AutoScrollMotion = {};
    View.Scroll.AutoScrollMotion.DistanceMs = Nearest(static_cast<float>(scrollDistancePx) / View.PxPerMs);
    View.Scroll.AutoScrollMotion.DurationMs =
        std::max(1, Nearest(View.Scroll.AutoScrollMotion.DistanceMs / scrollSpeed));
}

void StartAutoScroll() {
    AutoScrollRec& scroll = View.Scroll.AutoScrollMotion;
    if (scroll.Running || FrameClock.CaptureClockMs - View.Scroll.ViewStartMs + ExcessSpacingMs() < scroll.DistanceMs)
        return;
    scroll.Running = scroll.Accelerating = true;
    scroll.StartMs = FrameClock.CaptureClockMs;
}

void UpdateAutoScroll() {
    AutoScrollRec& scroll = View.Scroll.AutoScrollMotion;
    if (!scroll.Running) return;
    const int covered =
        Nearest(1.0 * scroll.DistanceMs * (FrameClock.CaptureClockMs - scroll.StartMs) / scroll.DurationMs);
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
