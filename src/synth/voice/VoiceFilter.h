/// A voice's resonant two-pole low-pass filter.
#pragma once

#include <span>

#include "synth/FixedPoint.h"

namespace sonavo::synth {

class VoiceFilter {
public:
    /// Above this the filter would run away, so it goes no higher.
    static constexpr int maxCutoffHz = sampleRate / 6;

    void Tune(double cutoffHz, double resonanceDb);
    void Process(std::span<int32_t> values);

private:
    Gain frequency_ = 0;
    Gain damping_ = 0;
    Level low_ = 0;
    Level band_ = 0;
};

}  // namespace sonavo::synth
