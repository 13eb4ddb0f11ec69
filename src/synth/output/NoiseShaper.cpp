#include "synth/output/NoiseShaper.h"

#include <cstdlib>
#include <numeric>

namespace sonavo::synth {
namespace {

constexpr auto nsCoefficients = [] {
    constexpr std::array factors = {2.412, -3.37, 3.937, -4.174, 3.353, -2.205, 1.281, -0.569, 0.0847};
    std::array<Gain, factors.size()> gains{};
    for (std::size_t i = 0; i < factors.size(); ++i) {
        gains[i] = static_cast<Gain>(factors[i] * unityGain + (factors[i] < 0 ? -0.5 : 0.5));
    }
    return gains;
}();

/// By order, from the first.
constexpr std::array<int, 4> errorWeights[] = {{1, 0, 0, 0}, {-2, 1, 0, 0}, {3, -3, 1, 0}, {-4, 6, -4, 1}};

Level Clip(Level level) { return std::clamp(level, 1 - fullScale, fullScale - 1); }
Level Quantise(Level level, Level step = outputStep) { return level / step * step; }
Level SoftClipCubic(Level level) { return level * 3 / 2 - level * (level * level / fullScale) / fullScale / 2; }
Level SoftClipQuadratic(Level level) { return 2 * level - level * std::abs(level) / fullScale; }

}  // namespace

int16_t NoiseShaper::Convert(Level level) {
    if (type_ != NoiseShapingEnum::none) level = Clip(level);
    switch (type_) {
        case NoiseShapingEnum::none: break;
        case NoiseShapingEnum::simple: level = ShapeWithFourTaps(level, errorWeights[3], outputStep); break;
        case NoiseShapingEnum::cubicClipAndNineTap: level = NoiseShape16(SoftClipCubic(level)); break;
        case NoiseShapingEnum::quadraticClipAndNineTap: level = NoiseShape16(SoftClipQuadratic(level)); break;
        case NoiseShapingEnum::nineTap: level = NoiseShape16(level); break;
    }
    return ClipTo16Bits(level / outputStep);
}

Level NoiseShaper::NoiseShape8(Level level) {
    if (type_ == NoiseShapingEnum::none) return level;
    return ShapeWithFourTaps(Clip(level), errorWeights[static_cast<int>(type_) - 1], fullScale / 128);
}

Level NoiseShaper::ShapeWithFourTaps(Level level, const std::array<int, 4>& weights, Level step) {
    const Level wanted = std::inner_product(weights.begin(), weights.end(), errors_.begin(), level);
    Remember(wanted - Quantise(wanted, step));
    return Quantise(wanted, step);
}

Level NoiseShaper::NoiseShape16(Level level) {
#pragma GCC unroll 9
    for (std::size_t i = 0; i < nsCoefficients.size(); ++i) level -= Scale(errors_[i], nsCoefficients[i]);
    Remember(Quantise(level) - level);
    return Quantise(level);
}

void NoiseShaper::Remember(Level error) {
#pragma GCC unroll 8
    for (std::size_t i = errors_.size() - 1; i > 0; --i) errors_[i] = errors_[i - 1];
    errors_[0] = error;
}

}  // namespace sonavo::synth
