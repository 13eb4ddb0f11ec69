#include "synth/effects/Blocks.h"

#include <cmath>
#include <numbers>

namespace sonavo::synth {
namespace {

bool IsPrime(int number) {
    for (int divisor = 2; divisor * divisor <= number; ++divisor) {
        if (number % divisor == 0) return false;
    }
    return true;
}

/// Both shapes rise from 0 to 1 in the first quarter of their cycle.
double WaveAt(LfoShapeEnum shape, double cycles) {
    if (shape == LfoShapeEnum::sine) return std::sin(2 * std::numbers::pi * cycles);
    return 1 - 4 * std::abs(std::remainder(cycles - 0.25, 1));
}

double PreLowpassShare(int setting) { return 2 * ((7 - setting) / 7.0 * 16000 + 200) / sampleRate; }

}  // namespace

int NextPrime(int number) {
    while (!IsPrime(number)) ++number;
    return number;
}

Lfo::Lfo(double hertz, LfoShapeEnum shape, double phaseDegrees)
    : cycle_(Nearest(sampleRate / std::max(hertz, 0.05))),
      stepFactor_(Trunc((table_.size() - 1.0) / cycle_ * unityGain - 0.5)) {
    for (std::size_t i = 0; i < table_.size(); ++i) {
        table_[i] = Trunc(32768 * (WaveAt(shape, static_cast<double>(i) / table_.size() + phaseDegrees / 360) + 1));
    }
}

PreLowpass::PreLowpass(int setting) : active_(setting != 0), left_(PreLowpassShare(setting)), right_(left_) {}

void PreLowpass::Process(Block block) {
    if (!active_) return;
    for (FrameRec& frame : block) frame = {left_.Process(frame.Left), right_.Process(frame.Right)};
}

}  // namespace sonavo::synth
