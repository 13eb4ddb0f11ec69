/// Takes out of a recording what lies above the reach of a lower output rate.
#pragma once

#include <cstdint>
#include <span>

namespace sonavo::synth {

/// Does nothing unless the output rate is the lower one.
void AntiAliasSample(std::span<int16_t> points, int recordedRate, int outputRate);

}  // namespace sonavo::synth
