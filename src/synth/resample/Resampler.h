/// Plays a recording at any speed: once to its end, or round its loop.
#pragma once

#include <span>

#include "synth/resample/Wave.h"

namespace sonavo::synth {

struct PlayHeadRec {
    Position SamplePos = 0;
    /// For each output frame; at least 1.
    Position SampleIncrement = onePoint;
    /// On the way back through a back-and-forth loop.
    bool Backwards = false;
};

inline bool HasRunOut(const WaveRec& wave, const PlayHeadRec& head) {
    return wave.Loop == LoopEnum::none && head.SamplePos >= wave.DataLength;
}

/// Fills `out` and moves the head on. Returns the number of values, which falls short only when the wave runs out.
std::size_t Resample(const WaveRec& wave, PlayHeadRec& head, std::span<int32_t> out);

/// The first `count` values of the wave at this step, followed by the guard points.
Points ResampleWhole(const WaveRec& wave, Position step, Position count);

}  // namespace sonavo::synth
