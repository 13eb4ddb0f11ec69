#include "synth/voice/VoiceFilter.h"

#include <array>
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

// These work on copies, which the compiler can keep in registers.

void VoiceFilter::Process(std::span<int32_t> values) {
    VoiceFilter filter = *this;
    for (int32_t& value : values) value = filter.Step(value);
    *this = filter;
}

template <std::size_t count>
void VoiceFilter::ProcessTogether(std::span<VoiceFilter* const> filters, std::span<const std::span<int32_t>> values) {
    std::array<VoiceFilter, count> copies;
    std::size_t shared = values[0].size();
    for (std::size_t k = 0; k < count; ++k) {
        copies[k] = *filters[k];
        shared = std::min(shared, values[k].size());
    }
    for (std::size_t i = 0; i < shared; ++i) {
        for (std::size_t k = 0; k < count; ++k) values[k][i] = copies[k].Step(values[k][i]);
    }
    for (std::size_t k = 0; k < count; ++k) {
        *filters[k] = copies[k];
        filters[k]->Process(values[k].subspan(shared));
    }
}

void VoiceFilter::ProcessGroup(std::span<VoiceFilter* const> filters, std::span<const std::span<int32_t>> values) {
    static_assert(groupSize == 4);
    switch (filters.size()) {
        case 1: return filters[0]->Process(values[0]);
        case 2: return ProcessTogether<2>(filters, values);
        case 3: return ProcessTogether<3>(filters, values);
        case 4: return ProcessTogether<4>(filters, values);
        default: return;
    }
}

}  // namespace sonavo::synth
