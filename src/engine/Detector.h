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

/// Why a window has no pitch. Where a frequency is stored, the number stands in for it.
enum PitchStatusEnum {
    pitchFound = 0,
    pitchNoPeriod = 1,
    pitchTooQuiet = 3,
    pitchTooFewEvents = 5,
    pitchPeakTooLow = 6,
};

constexpr bool IsPitch(double frequencyOrStatus) { return frequencyOrStatus > 10; }

enum PitchEventEnum : uint8_t { eventNone, eventRising, eventFalling, eventCrest, eventTrough };

/// For each sample of a window: the crest and trough of every period, and the zero crossings that lead to them. An
/// oscilloscope that starts at the same kind of event each time shows a steady note standing still.
using PitchEventMarksArray = std::array<PitchEventEnum, windowSamples>;

/// What a window holds.
struct WindowRec {
    double Frequency = 0;  ///< Hz, from 55 to 1318; 0 unless a pitch was found.
    PitchStatusEnum Status = pitchNoPeriod;
    double Period = 0;     ///< For the next window of the same voice; 0 without a pitch.
    int Peak = 0;          ///< The raw samples' largest distance from their DC offset.
    int PeakPosition = 0;  ///< Where that lies, from the start of the window's second block.
    double Sum = 0;        ///< The level: the sum of the absolute samples.
    PitchEventMarksArray PitchEventMarks{};

    /// What the take keeps of the pitch: the frequency, or the status in its place.
    double FrequencyOrStatus() const { return Status == pitchFound ? Frequency : static_cast<double>(Status); }
};

/// Fills `smoothed` with the 11-point moving average of the samples and finds the frequency at the centre of the
/// window. `previousPeriod` is the `Period` of the window before, if it was of the same voice.
WindowRec MeasureWindow(WindowSpan samples, std::span<int16_t, windowSamples> smoothed, double previousPeriod);

}  // namespace sonavo
