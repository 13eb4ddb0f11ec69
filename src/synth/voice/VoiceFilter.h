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
    /// The same as processing each in turn. A filter spends its time waiting for its last result, so two side by side
    /// take hardly longer than one.
    static void ProcessPair(VoiceFilter& first, std::span<int32_t> firstValues, VoiceFilter& second,
                            std::span<int32_t> secondValues);

private:
    /// A resonance may lift a voice to four times the 16-bit range.
    static constexpr Level maxOutput = 1 << 17;

    int32_t Step(int32_t value) {
        low_ += Scale(band_, frequency_);
        const Level high = value - Scale(band_, damping_) - low_;
        band_ += Scale(high, frequency_);
        return static_cast<int32_t>(std::clamp(low_, -maxOutput, maxOutput));
    }

    Gain frequency_ = 0;
    Gain damping_ = 0;
    Level low_ = 0;
    Level band_ = 0;
};

}  // namespace sonavo::synth
