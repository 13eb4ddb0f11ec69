#include "synth/voice/VoiceFilter.h"

#include <array>
#include <cmath>
#include <numbers>

namespace sonavo::synth {
namespace {

/// The filter's Q by the resonance in quarters of a decibel, from 0 to 24 dB: no peak up to 5 dB, and from there a
/// growth of about 8.2 % with each quarter.
constexpr std::array<double, 97> resonanceQTable = {
    1,       1,       1,       1,       1,       1,       1,       1,       1,       1,       1,       1,       1,
    1,       1,       1,       1,       1,       1,       1,       1.0003,  1.02921, 1.1137,  1.20513, 1.30407, 1.41113,
    1.52698, 1.65233, 1.78798, 1.93477, 2.09361, 2.26549, 2.45147, 2.65273, 2.87051, 3.10617, 3.36117, 3.63711, 3.9357,
    4.25881, 4.60844, 4.98677, 5.39617, 5.83917, 6.31854, 6.83727, 7.39859, 8.00598, 8.66324, 9.37446, 10.1441, 10.9769,
    11.878,  12.8531, 13.9083, 15.0502, 16.2857, 17.6227, 19.0695, 20.635,  22.3291, 24.1622, 26.1458, 28.2923, 30.615,
    33.1283, 35.848,  38.791,  41.9756, 45.4216, 49.1506, 53.1857, 57.552,  62.2768, 67.3895, 72.9219, 78.9085, 85.3866,
    92.3965, 99.9819, 108.19,  117.072, 126.683, 137.083, 148.337, 160.515, 173.693, 187.952, 203.383, 220.079, 238.147,
    257.698, 278.854, 301.747, 326.519, 353.325, 382.332};

double ResonanceQ(double decibels) { return resonanceQTable[Nearest(std::clamp(decibels, 0.0, 24.0) * 4)]; }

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
