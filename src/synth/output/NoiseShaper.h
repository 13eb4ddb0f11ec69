/// Brings one side of the mix down to 16 bits, pushing the rounding noise up to where the ear hardly hears it.
#pragma once

#include <array>

#include "synth/FixedPoint.h"
#include "synth/Settings.h"

namespace sonavo::synth {

class NoiseShaper {
public:
    explicit NoiseShaper(NoiseShapingEnum type) : type_(type) {}

    int16_t Convert(Level level);

private:
    Level ShapeSimply(Level level);
    Level NoiseShape16(Level level);
    void Remember(Level error);

    NoiseShapingEnum type_;
    /// The newest first.
    std::array<Level, 9> errors_{};
};

}  // namespace sonavo::synth
