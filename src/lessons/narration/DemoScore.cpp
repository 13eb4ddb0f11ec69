#include "lessons/narration/DemoScore.h"

#include <algorithm>

#include "base/Units.h"
#include "engine/Song.h"
#include "engine/Timeline.h"
#include "frame/FrameClock.h"
#include "frame/Text.h"
#include "lessons/narration/Page.h"
#include "scoreview/Guides.h"
#include "scoreview/Marks.h"
#include "scoreview/Staves.h"

namespace sonavo {

void DrawEmptyStaves() {
    DrawStaffLines();
    DrawClefs();
    DrawKeySignature(ScoreInForce());
    DrawTimeSignature(View, ScoreInForce());
}

void DrawNowBar() {
    // It ends at the rule above the message bar, whose texts it would otherwise cross.
    constexpr int bottom = 101;
    DrawPlayHead(View, ScoreInForce(), FrameClock.CaptureClockMs, Timeline.MelodyCursor, bottom, 6);
    DrawCountCurve(View);
}

void DrawTwoSecondScale(int elapsedMs, Point offset) {
    constexpr int lengthMs = 2000;
    const double y = 592 + offset.Y;
    const auto x = [&](int ms) {
        return offset.X + View.NotesStartX + (Tables.Notes[0].SpacingMs + ms) * View.PxPerMs;
    };

    SetColor(magenta);
    if (elapsedMs > 0) DrawLine({x(0), y}, {x(std::min(elapsedMs, lengthMs)), y}, backdropDepth, 3);
    SetColor(black);
    DrawLine({x(0), y}, {x(lengthMs), y}, backdropDepth);
    for (const auto& [ms, label] : {std::pair{1000, "1"}, std::pair{lengthMs, "2 sec"}}) {
        DrawLine({x(ms), y + 5}, {x(ms), y - 5}, backdropDepth);
        DrawTextBack(label, x(ms) - 4, y - 17);
    }
}

void DrawSlownessNotice() {
    // The timer's delay would not tell: it is also 0 when a click falls due just before a block.
    if (FrameClock.CaptureClockMs - SamplesToMs(FrameClock.CapturedSampleCount) < tickMs) return;
    SetColor(black);
    DrawText("processor speed too slow", 20, 630);
}

void DrawSpanArrows(std::span<const int> edges, int y) {
    for (size_t i = 0; i + 1 < edges.size(); ++i) {
        const int middle = (edges[i] + edges[i + 1]) / 2;
        DrawArrow(ArrowColorEnum::red, middle, y, edges[i], y, 2);
        DrawArrow(ArrowColorEnum::red, middle, y, edges[i + 1], y, 2);
    }
}

void DrawMeasureArrows(std::span<const int> edges, std::span<const int> labelXs) {
    DrawSpanArrows(edges, 310);
    for (const int x : labelXs) DrawTextBack("Measure", x, 315);
}

}  // namespace sonavo
