#include "scoreview/Guides.h"

#include <algorithm>
#include <vector>

#include "engine/CountCurve.h"
#include "engine/Timeline.h"
#include "platform/Drawing.h"
#include "scoreview/VisibleNotes.h"

namespace sonavo {
namespace {

constexpr double nearGuideDepth = 9;
constexpr double guideDepth = 11;

constexpr int playHeadTop = 650;
constexpr int countCurveY = 635;
constexpr int selectionBandY = 266;
constexpr int selectionBandHeight = 4;

constexpr Color playHeadColor{0.4, 0, 1};
constexpr Color guideLineColor{0.9, 0.5, 0.9};
constexpr Color countedColor{0.5, 0, 0.3};
constexpr Color uncountedColor{0.66, 0.56, 0.46};
constexpr Color selectionBandColor{0.96, 0.82, 0.5};
constexpr Color scrollMarkerColor{1, 1, 0, 0.4};

}  // namespace

double PlayHeadX(const ViewRec& view, const ScoreRec& score, int timeMs, int note) {
    return TimeToX(view, timeMs, score.Tables.Notes[std::min(StruckLast(note), score.Tables.NoteCount)].SpacingMs);
}

void DrawPlayHead(const ViewRec& view, const ScoreRec& score, int timeMs, int note, int bottom, int depth) {
    const double x = PlayHeadX(view, score, timeMs, note);
    SetColor(playHeadColor);
    DrawLine({x, bottom}, {x, playHeadTop}, depth);
}

void DrawGuideLine() {
    SetColor(guideLineColor);
    DrawLine({1, guideLineY}, {1023, guideLineY}, guideDepth);
}

void DrawCountCurve(const ViewRec& view) {
    std::vector<Point> points;
    std::size_t countedPoints = 0;
    for (const CountCurvePointRec& point : view.CountCurve) {
        if (point.TimeMs < view.Scroll.ViewStartMs) continue;
        points.emplace_back(TimeToX(view, point.TimeMs, point.SpacingMs), countCurveY + point.Height);
        if (point.Done) countedPoints = points.size();
    }
    SetColor(countedColor);
    DrawLineStrip(std::span(points).first(countedPoints), guideDepth);
    SetColor(uncountedColor);
    DrawLineStrip(std::span(points).subspan(countedPoints > 0 ? countedPoints - 1 : 0), guideDepth);
}

void DrawSelectionBand(const ViewRec& view, const ScoreRec& score) {
    const int lastNote = std::min(score.Timeline.CurrentPartLast, score.Tables.NoteCount - 1);
    if (lastNote < score.Timeline.CurrentPartFirst) return;
    const NoteRec& last = score.Tables.Notes[lastNote];
    const int left =
        std::max(NoteX(view, score, score.Tables.Notes[score.Timeline.CurrentPartFirst]), view.NotesStartX);
    const float right = TimeToX(view, NoteTimeMs(score, last) + last.LengthMs, last.SpacingMs);
    if (right <= left) return;
    SetColor(selectionBandColor);
    FillRect({left, right, selectionBandY, selectionBandY + selectionBandHeight}, guideDepth);
}

void DrawScrollMarker(const ViewRec& view) {
    if (!view.Scroll.AutoScrollMotion.Running) return;
    const double right = view.NotesStartX + 1.0 * view.Scroll.AutoScrollMotion.ShiftMs * view.PxPerMs;
    SetColor(scrollMarkerColor);
    DrawLine({view.NotesStartX, 150}, {right, 150}, guideDepth);
    FillRect({view.NotesStartX, right, 98, 140}, nearGuideDepth);
}

}  // namespace sonavo
