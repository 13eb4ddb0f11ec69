/// Mono sound as the asset tools hold it, and the plain operations on it. The tools report failure by exception.
#pragma once

#include <cstddef>
#include <cstdint>
#include <numbers>
#include <span>
#include <vector>

#include "base/Units.h"

namespace sonavo::tools {

/// Full scale is 1. The rate is `sampleRate` unless a function says otherwise.
using Signal = std::vector<float>;

constexpr double twoPi = 2 * std::numbers::pi;

/// The loudness of all speech, as `Loudness` measures it.
constexpr double speechLoudness = 0.11;

std::size_t SampleCount(double seconds);
double Seconds(std::span<const float> signal);

/// The frequency in Hz of a pitch index: half steps above A1, so that C4 is 27.
double Hertz(int pitch);

/// Adds `part` from `atSeconds` on, and lengthens `mix` if need be.
void MixInto(Signal& mix, std::span<const float> part, double atSeconds, double gain = 1);

void Scale(Signal& signal, double gain);
void FadeEnds(Signal& signal, double inSeconds, double outSeconds);

/// Drops the silence before and after the sound, and fades the cuts.
void TrimSilence(Signal& signal);

double Peak(std::span<const float> signal);

/// The root mean square of each hundredth of a second.
std::vector<double> LevelCurve(std::span<const float> signal);
constexpr double levelCurveStep = 0.01;

/// The root mean square, pauses left out.
double Loudness(std::span<const float> signal);

/// Brings the sound to this loudness, and rounds off the peaks that would then clip.
void SetLoudness(Signal& signal, double loudness);

Signal Resample(std::span<const float> signal, int fromRate, int toRate);

/// A band-pass filter whose gain is 1 at its centre.
class Resonator {
public:
    Resonator(double centreHertz, double widthHertz);
    double Filter(double input);

private:
    double gain_, feedback1_, feedback2_;
    double state1_ = 0, state2_ = 0;
};

/// White noise between -1 and 1. The same seed gives the same noise, so that builds can be reproduced.
class Noise {
public:
    explicit Noise(int seed) : state_(static_cast<uint32_t>(seed) * 2654435761u + 1) {}

    double Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<int32_t>(state_) / 2147483648.0;
    }

private:
    uint32_t state_;
};

}  // namespace sonavo::tools
