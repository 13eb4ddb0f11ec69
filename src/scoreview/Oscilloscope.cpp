#include "scoreview/Oscilloscope.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/Rounding.h"
#include "engine/Options.h"
#include "engine/Take.h"
#include "engine/Timeline.h"
#include "frame/Text.h"

namespace sonavo {
namespace {

/// A trace starts within this many samples, which hold a whole period of the lowest note.
constexpr int triggerSearchLength = 1000;

// The trace lies in the message bar, between its title and the readout.
constexpr int scopeLeft = 170;
constexpr int scopeY = 42;
constexpr double pixelsPerSample = 20.0 / 32768;
constexpr Point readoutPlace{130, 7};

constexpr Color traceColor{0.4, 0.3, 0.15};
constexpr Color axisColor{0.88, 0.84, 0.76};
constexpr Color eventColor{0.5, 0, 0.3};

void DrawWaveform(const ScoreRec& score) {
    std::vector<Point> trace;
    std::vector<Point> events;
    const int start = FindScopeTraceStart(score);
    for (int offset = 0; offset < scopeTraceLength; ++offset) {
        trace.emplace_back(scopeLeft + offset,
                           scopeY + score.Analysis.SmoothedWindow[start + offset] * pixelsPerSample);
        if (score.Analysis.PitchEventMarks[start + offset] != eventNone) events.push_back(trace.back());
    }
    SetColor(traceColor);
    DrawLineStrip(trace, textDepth + 0.2, 1.4);
    SetColor(eventColor);
    DrawPoints(events, textDepth + 0.1, 4);
}

}  // namespace

int FindScopeTraceStart(const ScoreRec& score) {
    const auto events = std::span(score.Analysis.PitchEventMarks).first(triggerSearchLength);
    const auto rising = std::ranges::find(events, eventRising);
    return rising == events.end() ? 0 : static_cast<int>(rising - events.begin());
}

void DrawOscilloscope(const ScoreRec& score) {
    if (!score.Options.ShowScope) return;
    SetColor(axisColor);
    DrawLine({scopeLeft, scopeY}, {scopeLeft + scopeTraceLength, scopeY}, textDepth + 0.3);
    if (score.Timeline.TickIndex < 0) return;
    DrawWaveform(score);

    const double frequency = score.Analysis.TickFrequency[score.Timeline.TickIndex];
    SetColor(black);
    DrawText("f= " + (IsPitch(frequency) ? std::to_string(Nearest(frequency)) + " Hz" : ""), readoutPlace.X,
             readoutPlace.Y);
}

}  // namespace sonavo
