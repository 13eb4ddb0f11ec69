#include "audio/Signal.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace sonavo::tools {
namespace {

constexpr int resamplingTaps = 48;

/// Rises smoothly from 0 to 1 as `position` does.
float Ramp(double position) { return static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * position)); }

/// A windowed sinc for an output sample that lies `fraction` after an input sample. `cutoff` is in cycles a sample.
std::vector<float> ResamplingKernel(double fraction, double cutoff) {
    std::vector<float> kernel(resamplingTaps);
    constexpr int centreTap = resamplingTaps / 2 - 1;
    for (int tap = 0; tap < resamplingTaps; ++tap) {
        const double distance = tap - centreTap - fraction;
        const double angle = twoPi * distance / resamplingTaps;
        const double window = 0.42 + 0.5 * std::cos(angle) + 0.08 * std::cos(2 * angle);
        const double sinc =
            distance == 0 ? 2 * cutoff : std::sin(twoPi * cutoff * distance) / (std::numbers::pi * distance);
        kernel[tap] = static_cast<float>(window * sinc);
    }
    return kernel;
}

}  // namespace

std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(std::llround(std::max(seconds, 0.0) * sampleRate));
}

double Seconds(std::span<const float> signal) { return static_cast<double>(signal.size()) / sampleRate; }

double Hertz(int pitch) { return 55 * std::exp2(pitch / 12.0); }

void MixInto(Signal& mix, std::span<const float> part, double atSeconds, double gain) {
    const std::size_t start = SampleCount(atSeconds);
    mix.resize(std::max(mix.size(), start + part.size()));
    for (std::size_t i = 0; i < part.size(); ++i) mix[start + i] += static_cast<float>(gain * part[i]);
}

void Scale(Signal& signal, double gain) {
    for (float& sample : signal) sample *= static_cast<float>(gain);
}

void FadeEnds(Signal& signal, double inSeconds, double outSeconds) {
    const std::size_t in = std::min(SampleCount(inSeconds), signal.size());
    const std::size_t out = std::min(SampleCount(outSeconds), signal.size());
    for (std::size_t i = 0; i < in; ++i) signal[i] *= Ramp(static_cast<double>(i) / in);
    for (std::size_t i = 0; i < out; ++i) signal[signal.size() - 1 - i] *= Ramp(static_cast<double>(i) / out);
}

void TrimSilence(Signal& signal) {
    const std::vector<double> levels = LevelCurve(signal);
    if (levels.empty()) return;
    const double threshold = std::ranges::max(levels) / 100;
    const auto audible = [&](double level) { return level >= threshold; };
    const auto first = std::find_if(levels.begin(), levels.end(), audible) - levels.begin();
    const auto end = levels.rend() - std::find_if(levels.rbegin(), levels.rend(), audible);
    // The fades lie outside what is audible, so that soft consonants stay whole.
    signal.resize(std::min(signal.size(), SampleCount((end + 2) * levelCurveStep)));
    signal.erase(signal.begin(), signal.begin() + SampleCount((first - 1) * levelCurveStep));
    FadeEnds(signal, levelCurveStep, 2 * levelCurveStep);
}

double Peak(std::span<const float> signal) {
    float peak = 0;
    for (const float sample : signal) peak = std::max(peak, std::abs(sample));
    return peak;
}

std::vector<double> LevelCurve(std::span<const float> signal) {
    const std::size_t step = SampleCount(levelCurveStep);
    std::vector<double> levels;
    for (std::size_t start = 0; start < signal.size(); start += step) {
        const auto block = signal.subspan(start, std::min(step, signal.size() - start));
        levels.push_back(std::sqrt(std::inner_product(block.begin(), block.end(), block.begin(), 0.0) / step));
    }
    return levels;
}

double Loudness(std::span<const float> signal) {
    std::vector<double> levels = LevelCurve(signal);
    if (levels.empty()) return 0;
    const double pause = std::ranges::max(levels) / 20;
    std::erase_if(levels, [&](double level) { return level < pause; });
    return std::sqrt(std::inner_product(levels.begin(), levels.end(), levels.begin(), 0.0) / levels.size());
}

void SetLoudness(Signal& signal, double loudness) {
    constexpr float knee = 0.7f;
    constexpr float headroom = 0.2f;  // the peaks stay under 0.9, which leaves room for the encoder's overshoot
    const double present = Loudness(signal);
    if (present == 0) return;
    Scale(signal, loudness / present);
    for (float& sample : signal) {
        const float excess = std::abs(sample) - knee;
        if (excess > 0) sample = std::copysign(knee + headroom * std::tanh(excess / headroom), sample);
    }
}

Signal Resample(std::span<const float> signal, int fromRate, int toRate) {
    if (fromRate == toRate) return {signal.begin(), signal.end()};
    const std::size_t up = toRate / std::gcd(fromRate, toRate);
    const std::size_t down = fromRate / std::gcd(fromRate, toRate);
    const double cutoff = 0.45 * std::min(fromRate, toRate) / fromRate;
    std::vector<std::vector<float>> kernels;
    for (std::size_t phase = 0; phase < up; ++phase) {
        kernels.push_back(ResamplingKernel(static_cast<double>(phase) / up, cutoff));
    }

    Signal padded(signal.size() + resamplingTaps);
    std::ranges::copy(signal, padded.begin() + resamplingTaps / 2 - 1);
    Signal result(signal.size() * up / down);
    for (std::size_t i = 0; i < result.size(); ++i) {
        const std::vector<float>& kernel = kernels[i * down % up];
        result[i] = std::transform_reduce(kernel.begin(), kernel.end(), padded.begin() + i * down / up, 0.0f);
    }
    return result;
}

Resonator::Resonator(double centreHertz, double widthHertz) {
    const double radius = std::exp(-std::numbers::pi * widthHertz / sampleRate);
    gain_ = (1 - radius * radius) / 2;
    feedback1_ = (1 + radius * radius) * std::cos(twoPi * centreHertz / sampleRate);
    feedback2_ = -radius * radius;
}

double Resonator::Filter(double input) {
    const double state = input + feedback1_ * state1_ + feedback2_ * state2_;
    const double output = gain_ * (state - state2_);
    state2_ = state1_;
    state1_ = state;
    return output;
}

}  // namespace sonavo::tools
