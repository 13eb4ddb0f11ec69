/// A recording in memory and how it loops, as the resampler reads it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "synth/basics/FixedPoint.h"

namespace sonavo::synth {

using Points = std::vector<int16_t>;

/// Silence that follows every recording in memory, so that the interpolator may look past its end.
constexpr int guardPoints = 4;

enum class LoopEnum { none, forward, backAndForth };

struct WaveRec {
    /// Zones that play the same recording share it.
    std::shared_ptr<const Points> Data;
    Position DataLength = 0;
    LoopEnum Loop = LoopEnum::none;
    Position LoopStart = 0;
    /// The first point after the loop.
    Position LoopEnd = 0;
    int SampleRate = sampleRate;
    /// The note's frequency when the recording is played at its own rate.
    int RootFreq = 0;
};

/// Points of the recording that pass in one output frame at this frequency.
inline double StepRatio(const WaveRec& wave, double frequency) {
    return frequency * wave.SampleRate / (static_cast<double>(sampleRate) * wave.RootFreq);
}

}  // namespace sonavo::synth
