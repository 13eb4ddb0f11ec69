#include "engine/CountCurve.h"

#include "engine/Song.h"
#include "engine/Timeline.h"
#include "engine/View.h"
#include "frame/FrameClock.h"

namespace sonavo {
namespace {

int HeightOf(CountKindEnum kind) {
    switch (kind) {
        case countBeat: return countCurveHeight;
        case countAnd: return 0;
        case countTupletMiddle:
        case countTupletEnd: return countCurveHeight / 3;
        default: return countCurveHeight / 2;
    }
}

}  // namespace

void ComputeCountCurve() {
    View.CountCurve.reserve(maxCountEvents);
    View.CountCurve.clear();
    for (int index = 0; index < Tables.CountEventCount; ++index) {
        const CountEventRec& event = Tables.CountEvents[index];
        const bool played = event.ClickPlayedMs != notPlayed;
        const int timeMs = played ? event.ClickPlayedMs : event.TimeMs + Timeline.TimeShiftMs;
        View.CountCurve.push_back(
            {timeMs, event.SpacingMs, HeightOf(event.Kind), played && timeMs <= FrameClock.CaptureClockMs});
        if (timeMs >= View.Scroll.ViewStartMs + View.ViewSpanMs) break;
    }
}

}  // namespace sonavo
