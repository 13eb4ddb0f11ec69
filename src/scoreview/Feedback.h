/// What the microphone heard, laid over the score. Each layer draws only while its display option is on.
#pragma once

#include "engine/ScoreInForce.h"
#include "engine/Take.h"
#include "engine/View.h"
#include "platform/Geometry.h"

namespace sonavo {

constexpr int loudnessBaseY = 620;
constexpr int peakPerPixel = 1024;

/// The height to which the loudness curve rises for a peak.
constexpr int PeakY(int peak) { return loudnessBaseY + peak / peakPerPixel; }

/// The sung pitch, coloured low, right or high by the verdicts of the run.
void DrawPitchTrace(const ViewRec& view, const ScoreRec& score);

/// The same by the verdicts of the replay.
void DrawPitchTraceReplay(const ViewRec& view, const ScoreRec& score);

/// Brown for too soft, purple for right, orange for too loud.
Color LoudnessColor(VerdictEnum verdict);

/// The line on which the loudness curve stands; drawn whatever the options.
void DrawLoudnessBaseLine(const ViewRec& view);

/// A bar for the peak of each tick, coloured by its loudness verdict.
void DrawLoudnessCurve(const ViewRec& view, const ScoreRec& score);

// The marks of `DrawTimingWindows`.
constexpr int timingMarkBottom = 600;
constexpr int closeMarkTop = 680;
constexpr Color earlyColor{1, 1, 0};
constexpr Color lateColor{0, 0, 1};
constexpr Color onTimeColor{0, 192 / 255.0, 0};
constexpr Color closeColor{0, 1, 0.4};
constexpr Color brokenSilenceColor{1, 0.8, 1};
constexpr Color spoiledColor{1, 0, 0};
constexpr Color loudMiddleColor{0, 1, 1};

/// A mark for the onset of each note reached, coloured early, on time or late.
void DrawTimingWindows(const ViewRec& view, const ScoreRec& score);

}  // namespace sonavo
