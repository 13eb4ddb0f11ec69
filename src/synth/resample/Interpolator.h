/// Reads a recording between its points. Most of a rendering's time is spent here.
#pragma once

#include <span>

#include "synth/resample/Wave.h"

namespace sonavo::synth {

/// Fills `out` with the values at `position`, `position + step` and so on, all of which must lie inside the wave.
/// A value is a weighted sum of the 26 points around it; near the wave's ends, a polynomial through those there are.
void ResampleGauss(const WaveRec& wave, Position position, Position step, std::span<int32_t> out);

}  // namespace sonavo::synth
