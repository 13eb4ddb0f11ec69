#include "engine/Detector.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <utility>

#include "base/Rounding.h"

// The period is the lag at which the middle of the window is most like itself, by the normalised square difference:
// 1 for a perfect repeat, 0 for no likeness. Every multiple of the period is as good a lag as the period itself, so the
// shortest lag that is about as good as the best one wins.

namespace sonavo {
namespace {

constexpr int smoothingPoints = 11;

constexpr double quietSum = 50000;
constexpr int lowestPeak = 2500;
constexpr int fewestCrossings = 6;

// A little beyond A1 and E6, so that those two are found when sung slightly off.
constexpr double lowestFrequency = 54;
constexpr double highestFrequency = 1340;

// The smoothing leaves little above 4 kHz, so every other sample is enough. Lags and periods count those.
constexpr int thinning = 2;
constexpr double thinRate = 1.0 * sampleRate / thinning;
constexpr int thinSamples = windowSamples / thinning;
constexpr int comparedSamples = 704;
constexpr int longestLag = static_cast<int>(thinRate / lowestFrequency) + 2;

/// Below this likeness a window is noise.
constexpr double leastLikeness = 0.5;

/// Several periods are measured together, which is more exact than one: so many, or as fit into this lag (9 ms).
constexpr int measuredPeriods = 4;
constexpr int measuredLag = 200;

/// A voice is still like itself after those periods; noise that a room has coloured is not.
constexpr double leastLastingLikeness = 0.4;

// The window's energy is weighed in slices of 6 ms. A clap may ring like a tone, but fills fewer of them than a voice;
// and what is faint at the centre beside the rest of the window is only the edge of a note or its echo.
constexpr int sliceSamples = 128;
constexpr double fewestFilledSlices = 2.8;
constexpr double leastCentreShare = 0.012;

// How far a lag may fall short of the best one and still win, in a clean signal. Little, because half the period of a
// vowel with a strong second harmonic comes close; more for the period of the window before, since a rough voice
// repeats better after two periods than after one.
constexpr double newPeriodMargin = 0.03;
constexpr double samePeriodMargin = 0.08;

/// Above this likeness the best lag is surely a whole number of periods, give or take this many.
constexpr double cleanLikeness = 0.8;
constexpr double repeatsTolerance = 0.25;

using ThinWindow = std::array<float, thinSamples>;
using EnergyTable = std::array<double, thinSamples + 1>;
using LikenessTable = std::array<float, longestLag + 1>;

struct LagRec {
    double Lag = 0;
    double Likeness = 0;
};

/// Marks the lobes that come close to the window's extremes, and counts all zero crossings.
int MarkEvents(WindowSpan window, int dcOffset, PitchEventMarksArray& marks) {
    marks.fill(eventNone);
    const auto [lowest, highest] = std::ranges::minmax(window);
    int crossings = 0;
    for (int start = 0, end = 0; start < windowSamples; start = end) {
        const bool positive = window[start] >= dcOffset;
        int extreme = start;
        for (; end < windowSamples && (window[end] >= dcOffset) == positive; ++end) {
            if (std::abs(window[end] - dcOffset) > std::abs(window[extreme] - dcOffset)) extreme = end;
        }
        if (start == 0) continue;
        ++crossings;
        if (std::abs(window[extreme] - dcOffset) < 0.8 * std::abs((positive ? highest : lowest) - dcOffset)) continue;
        marks[extreme] = positive ? eventCrest : eventTrough;
        marks[start] = positive ? eventRising : eventFalling;
    }
    return crossings;
}

ThinWindow Thin(WindowSpan window, int dcOffset) {
    ThinWindow thin;
    for (int index = 0; index < thinSamples; ++index) {
        thin[index] = static_cast<float>(window[thinning * index] + window[thinning * index + 1] - 2 * dcOffset);
    }
    return thin;
}

/// Summed in lanes, which the compiler can give to the vector unit.
float Correlate(const float* early, const float* late) {
    constexpr int laneCount = 16;
    std::array<float, laneCount> lanes{};
    for (int index = 0; index < comparedSamples; index += laneCount) {
#pragma GCC unroll laneCount
        for (int lane = 0; lane < laneCount; ++lane) lanes[lane] += early[index + lane] * late[index + lane];
    }
    return std::reduce(lanes.begin(), lanes.end());
}

/// For each index, the energy of the samples before it.
EnergyTable SumEnergy(const ThinWindow& thin) {
    EnergyTable energyBefore{};
    for (int index = 0; index < thinSamples; ++index) {
        energyBefore[index + 1] = energyBefore[index] + double{thin[index]} * thin[index];
    }
    return energyBefore;
}

bool SoundsThroughCentre(const EnergyTable& energyBefore) {
    double squares = 0;
    for (int start = 0; start < thinSamples; start += sliceSamples) {
        squares += std::pow(energyBefore[start + sliceSamples] - energyBefore[start], 2);
    }
    const double total = energyBefore.back();
    // A whole period of the lowest note: a deep voice is nearly silent between its pulses.
    const double centre = energyBefore[(thinSamples + longestLag) / 2] - energyBefore[(thinSamples - longestLag) / 2];
    return total * total >= fewestFilledSlices * squares && centre >= leastCentreShare * total;
}

/// The two stretches compared lie evenly about the centre at every lag.
LikenessTable MeasureLikeness(const ThinWindow& thin, const EnergyTable& energyBefore) {
    const auto energyFrom = [&](int start) { return energyBefore[start + comparedSamples] - energyBefore[start]; };

    LikenessTable likeness;
    for (int lag = 0; lag <= longestLag; ++lag) {
        const int early = (thinSamples - comparedSamples - lag) / 2;
        const double energy = energyFrom(early) + energyFrom(early + lag);
        likeness[lag] = energy > 0 ? static_cast<float>(2 * Correlate(&thin[early], &thin[early + lag]) / energy) : 0;
    }
    return likeness;
}

/// The top of the parabola through a local maximum and its neighbours; empty at any other lag.
std::optional<LagRec> MaximumAt(const LikenessTable& likeness, int lag) {
    const double before = likeness[lag - 1], at = likeness[lag], after = likeness[lag + 1];
    if (at <= before || at < after) return std::nullopt;
    const double offset = 0.5 * (before - after) / (before - 2 * at + after);
    return LagRec{lag + offset, at - 0.25 * (before - after) * offset};
}

LagRec BestMaximum(const LikenessTable& likeness, int firstLag, int lastLag) {
    LagRec best;
    for (int lag = firstLag; lag <= std::min(lastLag, longestLag - 1); ++lag) {
        const auto maximum = MaximumAt(likeness, lag);
        if (maximum && maximum->Likeness > best.Likeness) best = *maximum;
    }
    return best;
}

std::optional<double> ChoosePeriod(const LikenessTable& likeness, double previousPeriod) {
    // Any smooth signal is like itself at short lags. A period only starts once it has been unlike itself.
    const auto unlike = std::ranges::find_if(likeness, [](float value) { return value < 0; });
    const int firstLag = std::max(static_cast<int>(unlike - likeness.begin()), Trunc(thinRate / highestFrequency));
    const LagRec best = BestMaximum(likeness, firstLag, longestLag);
    if (best.Likeness < leastLikeness) return std::nullopt;

    // Noise blurs the differences between the maxima, so it widens the margins.
    const double noise = std::max(0.0, 1 - best.Likeness);
    for (int lag = firstLag; lag < best.Lag; ++lag) {
        const auto maximum = MaximumAt(likeness, lag);
        if (!maximum) continue;
        // A period repeats whole in the best lag. What fits some other number of times is a strong harmonic alone,
        // as a thin microphone leaves of a deep voice; unless noise may have put the best lag astray.
        const double repeats = best.Lag / maximum->Lag;
        if (best.Likeness > cleanLikeness && std::abs(repeats - std::round(repeats)) > repeatsTolerance) continue;
        const bool same = std::abs(maximum->Lag - previousPeriod) < 0.1 * previousPeriod;
        const double margin = same ? samePeriodMargin + 2 * noise : newPeriodMargin + noise / 2;
        if (maximum->Likeness < std::max(best.Likeness - margin, leastLikeness)) continue;
        // Noise also leaves ripples on the flank of a broad maximum.
        return BestMaximum(likeness, lag, lag + lag / 5).Lag;
    }
    return best.Lag;
}

std::optional<double> FindPeriod(WindowSpan window, int dcOffset, double previousPeriod) {
    const ThinWindow thin = Thin(window, dcOffset);
    const EnergyTable energyBefore = SumEnergy(thin);
    if (!SoundsThroughCentre(energyBefore)) return std::nullopt;

    const LikenessTable likeness = MeasureLikeness(thin, energyBefore);
    const auto rough = ChoosePeriod(likeness, previousPeriod);
    if (!rough) return std::nullopt;

    const int periods = std::clamp(Trunc(measuredLag / *rough), 1, measuredPeriods);
    const LagRec several = BestMaximum(likeness, Trunc((periods - 0.25) * *rough), Trunc((periods + 0.25) * *rough));
    const double period = several.Lag / periods;
    if (several.Likeness < leastLastingLikeness || period < thinRate / highestFrequency) return std::nullopt;
    return period;
}

/// What the raw samples show without looking for a period.
struct SignalRec {
    int Peak = 0;
    int PeakPosition = 0;  ///< From the start of the window.
    int DcOffset = 0;
    double Sum = 0;
};

/// Measures the raw samples and fills `smoothed` with their 11-point moving average.
SignalRec AnalyzeSignalWindow(WindowSpan samples, std::span<int16_t, windowSamples> smoothed) {
    SignalRec signal;
    signal.DcOffset = Nearest(1.0 * std::accumulate(samples.begin(), samples.end(), 0) / windowSamples);
    signal.Sum =
        std::accumulate(samples.begin(), samples.end(), 0, [](int total, int one) { return total + std::abs(one); });

    const auto [lowest, highest] = std::ranges::minmax(samples);
    const int16_t farthest = highest - signal.DcOffset >= signal.DcOffset - lowest ? highest : lowest;
    signal.Peak = std::min<int>(std::abs(farthest - signal.DcOffset), INT16_MAX);
    signal.PeakPosition = static_cast<int>(std::ranges::find(samples, farthest) - samples.begin());

    constexpr int reach = smoothingPoints / 2;
    const auto at = [samples](int index) { return samples[std::clamp(index, 0, windowSamples - 1)]; };
    int total = 0;
    for (int index = -reach; index < reach; ++index) total += at(index);
    for (int index = 0; index < windowSamples; ++index) {
        total += at(index + reach);
        smoothed[index] = static_cast<int16_t>(total / smoothingPoints);
        total -= at(index - reach);
    }
    return signal;
}

/// The period of a window that is loud and busy enough for one, or why it has none.
std::pair<PitchStatusEnum, std::optional<double>> DetectPitch(WindowSpan smoothed, const SignalRec& signal,
                                                              int crossings, double previousPeriod) {
    if (signal.Sum <= quietSum) return {pitchTooQuiet, std::nullopt};
    if (signal.Peak < lowestPeak) return {pitchPeakTooLow, std::nullopt};
    if (crossings < fewestCrossings) return {pitchTooFewEvents, std::nullopt};
    const auto period = FindPeriod(smoothed, signal.DcOffset, previousPeriod);
    return {period ? pitchFound : pitchNoPeriod, period};
}

}  // namespace

WindowRec MeasureWindow(WindowSpan samples, std::span<int16_t, windowSamples> smoothed, double previousPeriod) {
    WindowRec window;
    const SignalRec signal = AnalyzeSignalWindow(samples, smoothed);
    window.Peak = signal.Peak;
    window.PeakPosition = signal.PeakPosition - blockSamples;
    window.Sum = signal.Sum;
    const int crossings = MarkEvents(smoothed, signal.DcOffset, window.PitchEventMarks);
    const auto [status, period] = DetectPitch(smoothed, signal, crossings, previousPeriod);
    window.Status = status;
    window.Period = period.value_or(0);
    window.Frequency = period ? thinRate / *period : 0;
    return window;
}

}  // namespace sonavo
