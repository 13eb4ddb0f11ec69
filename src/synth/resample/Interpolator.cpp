#include "synth/resample/Interpolator.h"

#include <array>
#include <cmath>
#include <cstring>
#include <numbers>

namespace sonavo::synth {
namespace {

constexpr int gaussOrder = 25;
constexpr int tapCount = gaussOrder + 1;
/// Taps before and after the point at or before the position.
constexpr int tapsBefore = gaussOrder / 2;
constexpr int tapsAfter = gaussOrder - tapsBefore;

/// Four values that the processor multiplies or adds at once.
using Lanes = float __attribute__((vector_size(16)));
constexpr int laneCount = 4;
constexpr int groupCount = (tapCount + laneCount - 1) / laneCount;
/// The taps that fill up the last group weigh nothing.
constexpr int paddedTaps = groupCount * laneCount;
static_assert(paddedTaps - tapCount <= guardPoints);

using Weights = std::array<Lanes, groupCount>;

/// Gauss's trigonometric interpolation, with a row of weights for each fraction that a position can have.
std::vector<Weights> InitGaussTable() {
    const auto sine = [](double points) { return std::sin(points / (4 * std::numbers::pi)); };
    std::array<double, tapCount> divisors;
    for (int tap = 0; tap < tapCount; ++tap) {
        divisors[tap] = 1;
        for (int other = 0; other < tapCount; ++other) divisors[tap] *= other == tap ? 1 : sine(tap - other);
    }
    std::vector<Weights> table(onePoint);
    for (int phase = 0; phase < onePoint; ++phase) {
        std::array<double, tapCount> sines;
        for (int tap = 0; tap < tapCount; ++tap) sines[tap] = sine(1.0 * phase / onePoint + tapsBefore - tap);
        for (int tap = 0; tap < tapCount; ++tap) {
            double product = 1;
            for (int other = 0; other < tapCount; ++other) product *= other == tap ? 1 : sines[other];
            table[phase][tap / laneCount][tap % laneCount] = static_cast<float>(product / divisors[tap]);
        }
    }
    return table;
}

float WeightedSum(const float* points, const Weights& weights) {
    Lanes sums{};
#pragma GCC unroll 7
    for (int group = 0; group < groupCount; ++group) {
        Lanes values;
        std::memcpy(&values, points + group * laneCount, sizeof values);
        sums += values * weights[group];
    }
    return (sums[0] + sums[2]) + (sums[1] + sums[3]);
}

int32_t RoundToPoint(float value) {
    // A float of this size has no fraction bits, so adding it rounds, and much faster than the library does.
    constexpr float rounder = 3 << 22;
    return std::clamp(static_cast<int32_t>((value + rounder) - rounder), -32768, 32767);
}

/// How many points are turned into floats at a time: each then serves many values.
constexpr int windowPoints = 512;

/// As many values as one window serves, from a position that has all its taps. Returns how many.
std::size_t InterpolateWindow(const Points& data, Position position, Position step, std::span<int32_t> out) {
    static const std::vector<Weights> table = InitGaussTable();
    constexpr Position reach = (windowPoints - paddedTaps - 1) * onePoint;
    const Position count = std::min<Position>(std::ssize(out), reach / std::max<Position>(std::abs(step), 1) + 1);
    const Position last = position + (count - 1) * step;
    const Position firstPoint = std::min(position, last) >> fractionBits;
    const Position pointCount = (std::max(position, last) >> fractionBits) - firstPoint + paddedTaps;

    std::array<float, windowPoints> window;
    std::ranges::copy(std::span(data).subspan(firstPoint - tapsBefore, pointCount), window.begin());
    position -= firstPoint * onePoint;
    for (int32_t& value : out.first(count)) {
        value = RoundToPoint(WeightedSum(&window[position >> fractionBits], table[position & (onePoint - 1)]));
        position += step;
    }
    return count;
}

/// Row n holds 1 / (j! (n - j)!) with alternating signs: the divisors of a polynomial through n + 1 points.
constexpr auto newtonCoeffs = [] {
    std::array<std::array<double, gaussOrder>, gaussOrder> rows{{{1}}};
    for (int n = 1; n < gaussOrder; ++n) {
        for (int j = 0; j <= n; ++j) rows[n][j] = ((j > 0 ? rows[n - 1][j - 1] : 0) - rows[n - 1][j]) / n;
    }
    return rows;
}();

int32_t InterpolateNearEnd(const WaveRec& wave, Position position) {
    const Position before = position >> fractionBits;
    const Position after = (wave.DataLength >> fractionBits) - before - 1;
    const int degree = static_cast<int>(std::max<Position>(std::min(2 * after - 1, 2 * before + 1), 1));
    const int pointsBefore = degree / 2;
    const auto points = std::span(*wave.Data).subspan(before - pointsBefore, degree + 1);
    const double x = static_cast<double>(position & (onePoint - 1)) / onePoint + pointsBefore;
    // Each point is weighted by the product of the distances to all the others.
    double sum = 0;
    double distancesSoFar = 1;
    for (int j = 0; j <= degree; ++j) {
        sum = sum * (x - j) + points[j] * newtonCoeffs[degree][j] * distancesSoFar;
        distancesSoFar *= x - j;
    }
    return RoundToPoint(static_cast<float>(sum));
}

}  // namespace

void ResampleGauss(const WaveRec& wave, Position position, Position step, std::span<int32_t> out) {
    if (step == onePoint && position % onePoint == 0) {
        std::ranges::copy(std::span(*wave.Data).subspan(position >> fractionBits, out.size()), out.begin());
        return;
    }
    const Position innerStart = tapsBefore * onePoint;
    const Position innerEnd = ((wave.DataLength >> fractionBits) - tapsAfter) * onePoint;
    while (!out.empty()) {
        std::size_t done = 1;
        if (position >= innerStart && position < innerEnd) {
            const Position room = step > 0 ? innerEnd - 1 - position : position - innerStart;
            const Position count = std::min<Position>(std::ssize(out), room / std::abs(step) + 1);
            done = InterpolateWindow(*wave.Data, position, step, out.first(count));
        } else {
            out[0] = InterpolateNearEnd(wave, position);
        }
        position += static_cast<Position>(done) * step;
        out = out.subspan(done);
    }
}

}  // namespace sonavo::synth
