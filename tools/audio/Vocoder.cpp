#include "audio/Vocoder.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numeric>
#include <ranges>

namespace sonavo::tools {
namespace {

using Partials = std::vector<std::complex<float>>;

/// Of the strongest harmonic. A clear fundamental makes the octave plain to the learner's ear.
constexpr float weakestFundamental = 0.5f;

/// The share of the upper spectrum that is added as breath while the voice sounds.
constexpr double breath = 0.12;
constexpr double breathAboveHertz = 1500;

float ValueAt(const std::array<float, spectrumBands>& values, double band) {
    const int below = static_cast<int>(band);
    return std::lerp(values[below], values[below + 1], static_cast<float>(band - below));
}

/// The voiced part of the frame, as harmonics that together have the power of the bands they stand for.
Partials Harmonics(const VoiceFrameRec& frame, double formantScale) {
    const SpectrumRec& spectrum = *frame.Spectrum;
    const double spacing = frame.Hertz / formantScale / bandHertz;
    const double limit = std::min(spectrum.VoicedBelowHertz / bandHertz, spectrumBands - 1.0);
    std::vector<float> levels;
    for (int k = 1; k * spacing < limit; ++k) {
        // Widely spaced harmonics would miss the formants between them, so each takes in its surroundings.
        double power = 0;
        for (const double offset : {-0.3, -0.15, 0.0, 0.15, 0.3}) {
            const double level = ValueAt(spectrum.Level, std::min((k + offset) * spacing, spectrumBands - 1.001));
            power += level * level * (1 - 2 * std::abs(offset));
        }
        levels.push_back(static_cast<float>(std::sqrt(power)));
    }
    if (levels.empty()) return {};
    levels[0] = std::max(levels[0], weakestFundamental * std::ranges::max(levels));

    const auto voiced = std::span(spectrum.Level).subspan(1, static_cast<std::size_t>(limit));
    const double wanted = std::inner_product(voiced.begin(), voiced.end(), voiced.begin(), 0.0);
    const double present = std::inner_product(levels.begin(), levels.end(), levels.begin(), 1e-20);
    const auto gain = static_cast<float>(std::sqrt(wanted / present) * frame.Level / SpectrumLevel(spectrum));
    Partials harmonics;
    for (std::size_t k = 0; k < levels.size(); ++k) {
        harmonics.push_back(std::polar(gain * levels[k], ValueAt(spectrum.Phase, (k + 1) * spacing)));
    }
    return harmonics;
}

/// The unvoiced part of the frame, as one partial of random phase in each band.
Partials Hiss(const VoiceFrameRec& frame, Noise& noise) {
    const SpectrumRec& spectrum = *frame.Spectrum;
    const double gain = frame.Level / SpectrumLevel(spectrum);
    Partials partials;
    for (int band = 1; band < spectrumBands; ++band) {
        const double hertz = band * bandHertz;
        const double share = hertz > spectrum.VoicedBelowHertz ? 1 : hertz > breathAboveHertz ? breath : 0;
        partials.emplace_back(std::polar(gain * share * spectrum.Level[band], std::numbers::pi * noise.Next()));
    }
    return partials;
}

/// The sum of the partials for each phase of their fundamental.
Signal SumPartials(const Partials& partials, std::span<const double> phases) {
    const std::size_t count = phases.size();
    Signal cosine(count), sine(count), real(count), imaginary(count);
    for (std::size_t i = 0; i < count; ++i) {
        cosine[i] = std::cos(static_cast<float>(phases[i]));
        sine[i] = std::sin(static_cast<float>(phases[i]));
    }
    // Horner's rule, with all samples side by side so that the compiler can vectorise it.
    for (const std::complex<float> value : std::views::reverse(partials)) {
        for (std::size_t i = 0; i < count; ++i) {
            const float x = real[i] + value.real();
            const float y = imaginary[i] + value.imag();
            real[i] = x * cosine[i] - y * sine[i];
            imaginary[i] = x * sine[i] + y * cosine[i];
        }
    }
    return real;
}

/// The phase of the fundamental at each sample.
std::vector<double> PhaseCurve(std::span<const VoiceFrameRec> frames) {
    std::vector<double> phases;
    double phase = 0;
    for (std::size_t frame = 0; frame < frames.size(); ++frame) {
        const double step = twoPi * frames[frame].Hertz / sampleRate;
        while (phases.size() < SampleCount((frame + 1) * spectrumStep)) {
            phases.push_back(phase);
            phase = std::fmod(phase + step, twoPi);
        }
    }
    return phases;
}

}  // namespace

Signal RenderVoice(std::span<const VoiceFrameRec> frames, double formantScale) {
    const std::vector<double> phases = PhaseCurve(frames);
    const std::size_t grainLength = SampleCount(2 * spectrumStep);
    std::vector<double> hissPhases(grainLength);
    Signal window(grainLength);
    for (std::size_t i = 0; i < grainLength; ++i) {
        hissPhases[i] = twoPi * bandHertz * formantScale * i / sampleRate;
        window[i] = static_cast<float>(std::sin(std::numbers::pi * i / grainLength));
    }

    Signal voice(phases.size());
    Noise noise(1);
    for (std::size_t frame = 0; frame < frames.size(); ++frame) {
        if (!frames[frame].Spectrum) continue;
        const std::size_t start = SampleCount(frame * spectrumStep);
        const auto grainPhases = std::span(phases).subspan(start, std::min(grainLength, phases.size() - start));
        const Signal tone = SumPartials(Harmonics(frames[frame], formantScale), grainPhases);
        const Signal hiss = SumPartials(Hiss(frames[frame], noise), hissPhases);
        // Overlapping grains of the tone add up in amplitude, those of the noise in power.
        for (std::size_t i = 0; i < tone.size(); ++i) voice[start + i] += window[i] * (window[i] * tone[i] + hiss[i]);
    }
    return voice;
}

}  // namespace sonavo::tools
