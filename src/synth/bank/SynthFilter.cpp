#include "synth/bank/SynthFilter.h"

#include <array>
#include <cmath>
#include <numbers>
#include <numeric>
#include <vector>

#include "synth/basics/FixedPoint.h"

namespace sonavo::synth {
namespace {

constexpr int halfTaps = 10;
constexpr int tapCount = 2 * halfTaps;

/// A sinc under a Kaiser window, for a stop band 40 dB down. `cut` is a fraction of the recording's bandwidth.
std::array<double, tapCount> DesignLowPass(double cut) {
    constexpr double excessDb = 40 - 20.96;
    const double beta = std::pow(excessDb * 0.58417, 0.4) + excessDb * 0.07886;
    std::array<double, tapCount> taps{};
    for (int i = 0; i < halfTaps; ++i) {
        const double angle = (i + 0.5) * std::numbers::pi;
        const double reach = (2 * i + 1.0) / (tapCount - 1);
        const double window = std::cyl_bessel_i(0, beta * std::sqrt(1 - reach * reach)) / std::cyl_bessel_i(0, beta);
        taps[halfTaps - 1 - i] = taps[halfTaps + i] = std::sin(angle * cut) / angle * window;
    }
    return taps;
}

}  // namespace

void AntiAliasSample(std::span<int16_t> points, int recordedRate, int outputRate) {
    if (outputRate >= recordedRate) return;
    const auto taps = DesignLowPass(static_cast<double>(outputRate) / recordedRate);
    std::vector<int16_t> padded(points.size() + tapCount);
    std::ranges::copy(points, padded.begin() + halfTaps);
    for (std::size_t i = 0; i < points.size(); ++i) {
        points[i] = ClipTo16Bits(Nearest(std::inner_product(taps.begin(), taps.end(), padded.begin() + i, 0.0)));
    }
}

}  // namespace sonavo::synth
