/// Brings one side of the mix down to 16 or 8 bits, pushing the rounding noise up to where the ear hardly hears it.
#pragma once

#include <array>

#include "synth/basics/FixedPoint.h"
#include "synth/basics/Settings.h"

namespace sonavo::synth {

class NoiseShaper {
public:
    explicit NoiseShaper(NoiseShapingEnum type) : type_(type) {}

    int16_t Convert(Level level);
    /// The level as a whole number of 8-bit steps. One shaper serves one word size.
    Level NoiseShape8(Level level);

private:
    Level ShapeWithFourTaps(Level level, const std::array<int, 4>& weights, Level step);
    Level NoiseShape16(Level level);
    void Remember(Level error);

    NoiseShapingEnum type_;
    /// The newest first.
    std::array<Level, 9> errors_{};
};

}  // namespace sonavo::synth
