#include "synth/voice/VoiceFilter.h"

#include <cmath>
#include <numbers>

namespace sonavo::synth {
namespace {

/// Up to 5 dB there is no peak; from there it grows by 8.2 % with each quarter of a decibel, up to 24 dB.
double ResonanceQ(double decibels) {
    const int quarters = Nearest(std::clamp(decibels, 0.0, 24.0) * 4);
    return quarters <= 20 ? 1 : 1.02921 * std::exp(0.0789 * (quarters - 21));
}

}  // namespace

void VoiceFilter::Tune(double cutoffHz, double resonanceDb) {
    const int cutoff = std::clamp(Nearest(cutoffHz), 5, maxCutoffHz);
    frequency_ = NearestGain(2 * std::sin(std::numbers::pi * cutoff / sampleRate));
    damping_ = NearestGain(1 / ResonanceQ(resonanceDb));
}

// Both work on copies, which the compiler can keep in registers.

void VoiceFilter::Process(std::span<int32_t> values) {
    VoiceFilter filter = *this;
    for (int32_t& value : values) value = filter.Step(value);
    *this = filter;
}

void VoiceFilter::ProcessPair(VoiceFilter& first, std::span<int32_t> firstValues, VoiceFilter& second,
                              std::span<int32_t> secondValues) {
    const std::size_t shared = std::min(firstValues.size(), secondValues.size());
    VoiceFilter one = first;
    VoiceFilter other = second;
    for (std::size_t i = 0; i < shared; ++i) {
        firstValues[i] = one.Step(firstValues[i]);
        secondValues[i] = other.Step(secondValues[i]);
    }
    first = one;
    second = other;
    first.Process(firstValues.subspan(shared));
    second.Process(secondValues.subspan(shared));
}

}  // namespace sonavo::synth
