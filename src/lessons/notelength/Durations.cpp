#include "lessons/notelength/Durations.h"

#include <string>

#include "base/Rounding.h"
#include "engine/Song.h"
#include "engine/Timeline.h"
#include "engine/View.h"
#include "frame/FrameClock.h"
#include "frame/Text.h"
#include "lessons/narration/Lesson.h"
#include "lessons/narration/Page.h"
#include "platform/Drawing.h"
#include "scoreview/Glyphs.h"
#include "scoreview/VisibleNotes.h"

namespace sonavo {
namespace {

constexpr Color bracketBrown{0.6, 0.5, 0.3};
constexpr Color bracketRed{1, 0, 0};
constexpr double progressDepth = 6;
constexpr int bracketDrop = 20;

/// The ticks that close a bracket fall on whole pixels after its length.
double BracketEnd(double x, int durationMs, double pxPerMs) { return x + Nearest(durationMs * pxPerMs - 13) + 13; }

struct TreeRowRec {
    int Duration;
    int LengthMs;
    int LedgerY;
    int Ledgers;
};

constexpr std::array<TreeRowRec, treeRowCount> treeRows{{
    {64, 4000, 600, 1},
    {32, 2000, 0, 0},
    {16, 1000, 0, 0},
    {8, 500, 0, 0},
    {4, 250, 320, 2},
}};

int NotesInRow(const ValueTreeRec& tree, int row) {
    if (row == rowEighths) return tree.Eighths;
    if (row == rowSixteenths) return 2 * tree.SixteenthPairs;
    return 4000 / treeRows[row].LengthMs;
}

NoteStateEnum StateAt(const ValueTreeRec& tree, int startMs, int lengthMs) {
    if (!tree.ClockMs || *tree.ClockMs <= startMs) return NoteStateEnum::future;
    return *tree.ClockMs <= startMs + lengthMs ? NoteStateEnum::current : NoteStateEnum::past;
}

void DrawRow(const ValueTreeRec& tree, int row) {
    const TreeRowRec& shape = treeRows[row];
    const int y = treeRowY[row];
    const bool beamed = tree.Beamed && row >= rowEighths;
    for (int index = 0; index < NotesInRow(tree, row); ++index) {
        const int startMs = index * shape.LengthMs;
        const double x = Nearest(tree.OriginX + startMs * tree.PxPerMs);
        const NoteStateEnum state = StateAt(tree, startMs, shape.LengthMs);
        const int beamState = !beamed ? 0 : index % 2 == 0 ? 1 : 7;
        DrawNoteGlyph(shape.Duration, state, beamState, x, y);
        if (shape.Ledgers > 0) DrawLedgerLines(x, shape.LedgerY, shape.Ledgers);
        DrawDurationBracket(x, y, shape.LengthMs, tree.PxPerMs, index < tree.Red[row]);
        if (tree.ClockMs) DrawDurationProgress(x, y, shape.LengthMs, tree.PxPerMs, startMs, *tree.ClockMs);
        if (!beamed || index % 2 == 0) continue;
        const double left = x - Nearest(shape.LengthMs * tree.PxPerMs);
        SetNoteColor(state);
        for (int level = 0; level <= (row == rowSixteenths ? 1 : 0); ++level) DrawBeam(left, y, x, y, level);
    }
}

}  // namespace

int Slide(int firstStep) {
    constexpr int slideSteps = 20;
    const int stepsDone = Narration.ScriptStep - firstStep;
    return stepsDone >= slideSteps ? slidePx : Nearest(stepsDone / static_cast<double>(slideSteps) * slidePx);
}

void DrawDurationBracket(double x, int y, int durationMs, double pxPerMs, bool red) {
    const double end = BracketEnd(x, durationMs, pxPerMs);
    const double lineY = y - bracketDrop;
    const Point ends[] = {{x, lineY}, {end, lineY}, {x, lineY + 5}, {x, lineY - 5}, {end, lineY + 5}, {end, lineY - 5}};
    SetColor(red ? bracketRed : bracketBrown);
    DrawLines(ends, red ? progressDepth : backdropDepth, red ? 3 : 1);
}

void DrawDurationProgress(double x, int y, int durationMs, double pxPerMs, int startMs, int nowMs) {
    if (nowMs < startMs || nowMs >= startMs + durationMs) return;
    SetColor(magenta);
    const double lineY = y - bracketDrop;
    DrawLine({x, lineY}, {x + Nearest((nowMs - startMs) * pxPerMs - 13) + 13, lineY}, progressDepth, 3);
}

void DrawOneSecondGrid(double spacingPx) {
    SetColor({0.6, 0.6, 0.6});
    for (int line = 0; line <= Nearest(1000 / spacingPx); ++line) {
        const double x = 150 + line * spacingPx;
        DrawLine({x, 260}, {x, 600}, backdropDepth);
    }
}

void DrawCountingSymbols(int syllables, int shiftPx, double pxPerMs) {
    const auto x = [&](int ms) { return ms * pxPerMs + View.NotesStartX + 154 - shiftPx; };
    SetColor({0.1, 0.1, 0.1});
    for (int beat = 0; beat < 4; ++beat) {
        DrawText(std::to_string(beat + 1), x(1000 * beat), 282);
        DrawText("+", x(1000 * beat + 500), 282);
    }
    for (int syllable = 1; syllable <= std::min(syllables, 8); ++syllable) {
        DrawText(syllable % 2 == 1 ? "e" : "a", x(250 + 500 * (syllable - 1)), 282);
    }
}

void DrawValueTree(const ValueTreeRec& tree) {
    for (int row = 0; row < treeRowCount; ++row) {
        if (tree.Rows[row] || (row == rowSixteenths && tree.SixteenthPairs > 0)) DrawRow(tree, row);
    }
}

void DrawPieceDurationBars() {
    for (const VisibleNoteRec& visible : VisibleNotes(View, ScoreInForce(), Timeline.MelodyCursor, InkEnum::live)) {
        const NoteRec& note = visible.Note;
        DrawDurationBracket(visible.X, visible.Y, note.LengthMs, View.PxPerMs);
        if (note.PlayedAtMs != notPlayed) {
            DrawDurationProgress(visible.X, visible.Y, note.LengthMs, View.PxPerMs, note.PlayedAtMs,
                                 FrameClock.CaptureClockMs);
        }
    }
}

}  // namespace sonavo
