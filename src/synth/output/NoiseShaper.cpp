#include "synth/output/NoiseShaper.h"

#include <cstdlib>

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

Level Quantise(Level level) { return level / outputStep * outputStep; }
Level SoftClipCubic(Level level) { return level * 3 / 2 - level * (level * level / fullScale) / fullScale / 2; }
Level SoftClipQuadratic(Level level) { return 2 * level - level * std::abs(level) / fullScale; }

}  // namespace

int16_t NoiseShaper::Convert(Level level) {
    if (type_ != NoiseShapingEnum::none) level = std::clamp(level, 1 - fullScale, fullScale - 1);
    switch (type_) {
        case NoiseShapingEnum::none: break;
        case NoiseShapingEnum::simple: level = ShapeSimply(level); break;
        case NoiseShapingEnum::cubicClipAndNineTap: level = NoiseShape16(SoftClipCubic(level)); break;
        case NoiseShapingEnum::quadraticClipAndNineTap: level = NoiseShape16(SoftClipQuadratic(level)); break;
        case NoiseShapingEnum::nineTap: level = NoiseShape16(level); break;
    }
    return ClipTo16Bits(level / outputStep);
}

Level NoiseShaper::ShapeSimply(Level level) {
    const Level wanted = level - 4 * errors_[0] + 6 * errors_[1] - 4 * errors_[2] + errors_[3];
    Remember(wanted - Quantise(wanted));
    return Quantise(wanted);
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
