/// A voice's resonant two-pole low-pass filter.
#pragma once

#include <span>

#include "synth/basics/FixedPoint.h"

namespace sonavo::synth {

class VoiceFilter {
public:
    /// Above this the filter would run away, so it goes no higher.
    static constexpr int maxCutoffHz = sampleRate / 6;
    /// A filter spends its time waiting for its last result, so this many side by side take hardly longer than one.
    static constexpr std::size_t groupSize = 4;

    void Tune(double cutoffHz, double resonanceDb);
    void Process(std::span<int32_t> values);
    /// The same as processing each of at most groupSize filters in turn.
    static void ProcessGroup(std::span<VoiceFilter* const> filters, std::span<const std::span<int32_t>> values);

private:
    /// A resonance may lift a voice to four times the 16-bit range.
    static constexpr Level maxOutput = 1 << 17;

    int32_t Step(int32_t value) {
        low_ += Scale(band_, frequency_);
        const Level high = value - Scale(band_, damping_) - low_;
        band_ += Scale(high, frequency_);
        return static_cast<int32_t>(std::clamp(low_, -maxOutput, maxOutput));
    }

    template <std::size_t count>
    static void ProcessTogether(std::span<VoiceFilter* const> filters, std::span<const std::span<int32_t>> values);

    Gain frequency_ = 0;
    Gain damping_ = 0;
    Level low_ = 0;
    Level band_ = 0;
};

}  // namespace sonavo::synth
