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

void VoiceFilter::Process(std::span<int32_t> values) {
    VoiceFilter filter = *this;  // A copy that the compiler may keep in registers.
    for (int32_t& value : values) {
        filter.low_ += Scale(filter.band_, filter.frequency_);
        const Level high = value - filter.low_ - Scale(filter.band_, filter.damping_);
        filter.band_ += Scale(high, filter.frequency_);
        value = static_cast<int32_t>(filter.low_);
    }
    *this = filter;
}

}  // namespace sonavo::synth
