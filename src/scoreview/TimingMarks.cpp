#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "base/Units.h"
#include "engine/Judge.h"
#include "engine/Options.h"
#include "engine/Timeline.h"
#include "platform/Drawing.h"
#include "scoreview/Feedback.h"
#include "scoreview/VisibleNotes.h"

namespace sonavo {
namespace {

constexpr double markDepth = 9;
constexpr double markWidth = 2;

/// The ends of a frame's marks by colour, drawn together at its end: a software renderer pays for every shape it is
/// given.
using MarksByColor = std::vector<std::pair<Color, std::vector<Point>>>;

/// An early mark of the first note in view would stand over the tempo.
void DrawMark(MarksByColor& marks, const ViewRec& view, Color color, double timeMs, int spacingMs, int bottom,
              int top) {
    const double x = TimeToX(view, timeMs, spacingMs) + 1;
    if (x < view.NotesStartX) return;
    auto same = std::ranges::find(marks, color, &MarksByColor::value_type::first);
    if (same == marks.end()) same = marks.insert(marks.end(), {color, {}});
    same->second.insert(same->second.end(), {{x, bottom}, {x, top}});
}

int ToleranceMs() { return 10 * Options.BeatAccuracy; }

int DueMs(int index) {
    if (index == Timeline.CurrentNote) return Tables.Notes[index].StartMs + Timeline.TimeShiftMs;
    return index == 0 ? Tables.Notes[0].StartMs : Tables.Notes[index].StartMs + Tables.Notes[index].ShiftAtEndMs;
}

/// A mark before its note also stands before the note's bar line.
int SpacingAt(int index, double timeMs) {
    return Tables.Notes[index > 0 && timeMs < DueMs(index) ? index - 1 : index].SpacingMs;
}

void DrawMarksInWindow(MarksByColor& marks, const ViewRec& view, int index, double onsetMs) {
    const NoteRec& note = Tables.Notes[index];
    const bool quietMiddle = note.MiddlePeak < audiblePeak;
    const bool loudMiddle = note.MiddlePeak > audiblePeak;
    const int top = PeakY(note.OnsetPeak);

    Color color = onTimeColor;
    if (note.IsRest() || note.ContinuesTie()) {
        if (note.OnsetPeak < audiblePeak && quietMiddle) {
            onsetMs = note.StartMs;
        } else {
            color = brokenSilenceColor;
        }
    }
    const int spacingMs = SpacingAt(index, onsetMs);
    DrawMark(marks, view, loudMiddle ? spoiledColor : color, onsetMs, spacingMs, timingMarkBottom, top);

    const bool close = std::abs(onsetMs - DueMs(index)) < ToleranceMs() / 2.0;
    // The first note, once the song has gone on, counts as loud from the threshold itself.
    const bool firstPassed = index == 0 && Timeline.CurrentNote > 0;
    const bool loudOnset = note.OnsetPeak > audiblePeak || (firstPassed && note.OnsetPeak == audiblePeak);
    if (close && loudOnset && quietMiddle && !note.IsRest()) {
        DrawMark(marks, view, closeColor, onsetMs, spacingMs, top, closeMarkTop);
    }
    if (loudMiddle) {
        DrawMark(marks, view, loudMiddleColor, SamplesToMs(note.MiddlePeakSample), note.SpacingMs, timingMarkBottom,
                 PeakY(note.MiddlePeak));
    }
}

void DrawMarksOf(MarksByColor& marks, const ViewRec& view, int index) {
    const NoteRec& note = Tables.Notes[index];
    const double onsetMs = SamplesToMs(note.OnsetPeakSample);
    const bool early = onsetMs < DueMs(index) - ToleranceMs();
    const bool late = onsetMs > DueMs(index) + ToleranceMs();
    if (!early && !late) return DrawMarksInWindow(marks, view, index, onsetMs);
    DrawMark(marks, view, early ? earlyColor : lateColor, onsetMs, SpacingAt(index, onsetMs), timingMarkBottom,
             PeakY(note.OnsetPeak));
}

}  // namespace

void DrawTimingWindows(const ViewRec& view) {
    if (!Options.ShowOnBeatHints) return;
    MarksByColor marks;
    for (int index = 0; index <= Timeline.CurrentNote && index <= Tables.NoteCount; ++index) {
        if (Tables.Notes[index].PlayedAtMs >= view.Scroll.ViewStartMs) DrawMarksOf(marks, view, index);
    }
    for (const auto& [color, ends] : marks) {
        SetColor(color);
        DrawLines(ends, markDepth, markWidth);
    }
}

}  // namespace sonavo
