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

int ToleranceMs(const ScoreRec& score) { return 10 * score.Options.BeatAccuracy; }

int DueMs(const ScoreRec& score, int index) {
    if (index == score.Timeline.CurrentNote) return score.Tables.Notes[index].StartMs + score.Timeline.TimeShiftMs;
    return index == 0 ? score.Tables.Notes[0].StartMs
                      : score.Tables.Notes[index].StartMs + score.Tables.Notes[index].ShiftAtEndMs;
}

/// A mark before its note also stands before the note's bar line.
int SpacingAt(const ScoreRec& score, int index, double timeMs) {
    return score.Tables.Notes[index > 0 && timeMs < DueMs(score, index) ? index - 1 : index].SpacingMs;
}

void DrawMarksInWindow(MarksByColor& marks, const ViewRec& view, const ScoreRec& score, int index, double onsetMs) {
    const NoteRec& note = score.Tables.Notes[index];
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
    const int spacingMs = SpacingAt(score, index, onsetMs);
    DrawMark(marks, view, loudMiddle ? spoiledColor : color, onsetMs, spacingMs, timingMarkBottom, top);

    const bool close = std::abs(onsetMs - DueMs(score, index)) < ToleranceMs(score) / 2.0;
    // The first note, once the song has gone on, counts as loud from the threshold itself.
    const bool firstPassed = index == 0 && score.Timeline.CurrentNote > 0;
    const bool loudOnset = note.OnsetPeak > audiblePeak || (firstPassed && note.OnsetPeak == audiblePeak);
    if (close && loudOnset && quietMiddle && !note.IsRest()) {
        DrawMark(marks, view, closeColor, onsetMs, spacingMs, top, closeMarkTop);
    }
    if (loudMiddle) {
        DrawMark(marks, view, loudMiddleColor, SamplesToMs(note.MiddlePeakSample), note.SpacingMs, timingMarkBottom,
                 PeakY(note.MiddlePeak));
    }
}

void DrawMarksOf(MarksByColor& marks, const ViewRec& view, const ScoreRec& score, int index) {
    const NoteRec& note = score.Tables.Notes[index];
    const double onsetMs = SamplesToMs(note.OnsetPeakSample);
    const bool early = onsetMs < DueMs(score, index) - ToleranceMs(score);
    const bool late = onsetMs > DueMs(score, index) + ToleranceMs(score);
    if (!early && !late) return DrawMarksInWindow(marks, view, score, index, onsetMs);
    DrawMark(marks, view, early ? earlyColor : lateColor, onsetMs, SpacingAt(score, index, onsetMs), timingMarkBottom,
             PeakY(note.OnsetPeak));
}

}  // namespace

void DrawTimingWindows(const ViewRec& view, const ScoreRec& score) {
    if (!score.Options.ShowOnBeatHints) return;
    MarksByColor marks;
    for (int index = 0; index <= score.Timeline.CurrentNote && index <= score.Tables.NoteCount; ++index) {
        if (score.Tables.Notes[index].PlayedAtMs >= view.Scroll.ViewStartMs) DrawMarksOf(marks, view, score, index);
    }
    for (const auto& [color, ends] : marks) {
        SetColor(color);
        DrawLines(ends, markDepth, markWidth);
    }
}

}  // namespace sonavo
