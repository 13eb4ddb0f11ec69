/// Level, peak and pitch of one window of microphone samples.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "base/Units.h"

namespace sonavo {

/// A window is the newest block and the one before it.
constexpr int windowSamples = 2 * blockSamples;

using WindowSpan = std::span<const int16_t, windowSamples>;

/// Why a window has no pitch. The number stands in for its frequency.
enum PitchStatusEnum {
    pitchFound = 0,
    pitchNoPeriod = 1,
    pitchTooQuiet = 3,
    pitchTooFewEvents = 5,
    pitchPeakTooLow = 6,
};

constexpr bool IsPitch(double frequencyOrStatus) { return frequencyOrStatus > 10; }

enum PitchEventEnum { eventNone, eventRising, eventFalling, eventCrest, eventTrough };

/// For each sample of the latest window: the crest and trough of every period, and the zero crossings that lead to
/// them. An oscilloscope that starts at the same kind of event each time shows a steady note standing still.
inline std::array<PitchEventEnum, windowSamples> PitchEventMarks{};

/// Fills `smoothed` with the 11-point moving average and measures the raw samples: their largest distance from the DC
/// offset, where in the window that lies, the offset itself, and the sum of their absolute values.
void AnalyzeSignalWindow(WindowSpan samples, std::span<int16_t, windowSamples> smoothed, int& peak, int& peakPosition,
                         int& dcOffset, double& sum);

/// Finds the frequency at the centre of the window, from 55 to 1318 Hz, or gives the status in its place. Rebases
/// `peakPosition` to the window's second block. `previousPeriod` is the caller's to keep from window to window.
void DetectPitch(WindowSpan smoothed, double& frequency, int peak, int& peakPosition, int dcOffset, double sum,
                 double& previousPeriod, PitchStatusEnum& status);

/// What the two find together.
struct WindowRec {
    double Frequency = pitchNoPeriod;
    int Peak = 0;
    int PeakPosition = 0;
    double Sum = 0;
};

WindowRec MeasureWindow(WindowSpan samples, std::span<int16_t, windowSamples> smoothed, double& previousPeriod);

}  // namespace sonavo
