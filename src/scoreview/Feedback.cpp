#include "scoreview/Feedback.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/Options.h"
#include "engine/Take.h"
#include "engine/Timeline.h"
#include "engine/View.h"
#include "platform/Drawing.h"
#include "scoreview/VisibleNotes.h"

namespace sonavo {
namespace {

constexpr double traceDepth = 8;
constexpr double traceWidth = 3;
constexpr double loudnessDepth = 11;
/// Behind the staves.
constexpr double envelopeDepth = 13;

/// Pitches further apart than a third are separate notes or a stray reading, not a glide.
constexpr double maxGlidePx = 22;

/// One colour for each `VerdictEnum`.
using VerdictColors = std::array<Color, 4>;

/// Low is dark and high is light, so that they can be told apart without seeing their hues.
constexpr VerdictColors pitchColors{{{0.5, 0.5, 0.5}, {0.2, 0.1, 0.55}, {0, 0.55, 0.25}, {1, 0.58, 0.1}}};
constexpr VerdictColors loudnessColors{{{0.6, 0.6, 0.6}, {0.6, 0.42, 0.25}, {0.6, 0.25, 0.75}, {1, 0.55, 0}}};
constexpr Color loudnessBaseColor{1, 0.6, 0};
constexpr Color envelopeColor{0.86, 0.78, 0.88};

/// Points gathered by verdict, to be drawn one colour at a time.
using VerdictPoints = std::array<std::vector<Point>, 4>;

int FirstVisibleTick(const ViewRec& view, const ScoreRec& score) {
    const auto taken = std::span(score.Analysis.TickTimeMs).first(score.Timeline.TickIndex + 1);
    return static_cast<int>(std::ranges::lower_bound(taken, view.Scroll.ViewStartMs) - taken.begin());
}

double TickX(const ViewRec& view, const ScoreRec& score, int tick) {
    return TimeToX(view, score.Analysis.TickTimeMs[tick], score.Analysis.TickSpacingMs[tick]);
}

/// A tick that the view has scrolled past may still lie right of `Scroll.ViewStartMs`, since its bar lines took less
/// room than those of the first note in view. Its marks would cross the clefs and the tempo.
bool IsLeftOfNotes(const ViewRec& view, double x) { return x < view.NotesStartX; }

/// Empty where nothing was sung. A note sung in tune comes out at the height of its head.
std::optional<Point> TracePoint(const ViewRec& view, const ScoreRec& score, int tick) {
    if (!IsPitch(score.Analysis.TickFrequency[tick])) return std::nullopt;
    const double x = TickX(view, score, tick);
    if (IsLeftOfNotes(view, x)) return std::nullopt;
    return Point{x, score.Analysis.TickStaffPos[tick] + StaffY(0)};
}

void DrawEnvelope(const ViewRec& view, const ScoreRec& score) {
    std::vector<Point> bars;
    for (int tick = FirstVisibleTick(view, score); tick <= score.Timeline.TickIndex; ++tick) {
        const auto point = TracePoint(view, score, tick);
        if (!point) continue;
        const int reach = score.Analysis.TickPeak[tick] / peakPerPixel / 2;
        bars.insert(bars.end(), {{point->X, point->Y - reach}, {point->X, point->Y + reach + 1}});
    }
    SetColor(envelopeColor);
    DrawLines(bars, envelopeDepth, std::ceil(tickMs * view.PxPerMs));
}

void DrawTrace(const ViewRec& view, const ScoreRec& score, const TickArray<VerdictEnum>& verdicts,
               const TickArray<VerdictEnum>& onsetVerdicts) {
    if (score.Options.ShowPitchWithAmplitude) DrawEnvelope(view, score);
    if (!score.Options.ShowPitchProgression) return;

    VerdictPoints dots;
    std::optional<Point> previous;
    // A line goes on for as long as the pitch glides and keeps its verdict. A segment takes its end's verdict.
    std::vector<Point> line;
    VerdictEnum lineVerdict = verdictNone;
    const auto finishLine = [&] {
        SetColor(pitchColors[lineVerdict]);
        if (line.size() > 1) DrawLineStrip(line, traceDepth, traceWidth);
        line.clear();
    };
    for (int tick = FirstVisibleTick(view, score); tick <= score.Timeline.TickIndex; ++tick) {
        const auto point = TracePoint(view, score, tick);
        if (point) dots[verdicts[tick]].push_back(*point);
        const bool glides = point && previous && std::abs(point->Y - previous->Y) <= maxGlidePx;
        if (!glides || verdicts[tick] != lineVerdict || line.empty()) {
            finishLine();
            if (glides) line.push_back(*previous);
            lineVerdict = verdicts[tick];
        }
        if (glides) line.push_back(*point);
        previous = point;

        if (tick < score.Timeline.TickIndex && score.Analysis.NoteOnsetByTick[tick] != 0 &&
            IsPitch(score.Analysis.OnsetFrequency[tick])) {
            const float x = TimeToX(view, score.Analysis.NoteOnsetByTick[tick], score.Analysis.TickSpacingMs[tick + 1]);
            if (!IsLeftOfNotes(view, x))
                dots[onsetVerdicts[tick]].emplace_back(x, score.Analysis.OnsetStaffPos[tick] + StaffY(0));
        }
    }
    finishLine();
    for (std::size_t verdict = 0; verdict < dots.size(); ++verdict) {
        SetColor(pitchColors[verdict]);
        DrawPoints(dots[verdict], traceDepth - 0.1, traceWidth);
    }
}

}  // namespace

void DrawPitchTrace(const ViewRec& view, const ScoreRec& score) {
    DrawTrace(view, score, score.Analysis.TickPitchVerdict, score.Analysis.OnsetPitchVerdict);
}

void DrawPitchTraceReplay(const ViewRec& view, const ScoreRec& score) {
    DrawTrace(view, score, score.Analysis.ReplayPitchVerdict, score.Analysis.ReplayOnsetPitchVerdict);
}

Color LoudnessColor(VerdictEnum verdict) { return loudnessColors[verdict]; }

void DrawLoudnessBaseLine(const ViewRec& view) {
    SetColor(loudnessBaseColor);
    DrawLine({view.NotesStartX + 1, loudnessBaseY}, {1103, loudnessBaseY}, loudnessDepth);
}

void DrawLoudnessCurve(const ViewRec& view, const ScoreRec& score) {
    if (!score.Options.ShowAmplitudeProgression) return;
    DrawLoudnessBaseLine(view);
    VerdictPoints bars;
    for (int tick = FirstVisibleTick(view, score);
         tick <= score.Timeline.TickIndex && score.Analysis.TickTimeMs[tick] <= score.Timeline.NowMs; ++tick) {
        const double x = TickX(view, score, tick) + 1;
        if (IsLeftOfNotes(view, x)) continue;
        std::vector<Point>& ends = bars[score.Analysis.TickLoudnessVerdict[tick]];
        ends.insert(ends.end(), {{x, loudnessBaseY}, {x, PeakY(score.Analysis.TickPeak[tick])}});
    }
    for (std::size_t verdict = 0; verdict < bars.size(); ++verdict) {
        SetColor(loudnessColors[verdict]);
        DrawLines(bars[verdict], loudnessDepth, 2);
    }
}

}  // namespace sonavo
