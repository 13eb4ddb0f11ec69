#include "synth/effects/Equaliser.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace sonavo::synth {

/// The shelves of the Audio EQ Cookbook. The high one is the low one mirrored in frequency.
ShelvingFilter::ShelvingFilter(ShelfEnum shelf, double hertz, double gainDb) {
    const double mirror = shelf == ShelfEnum::low ? 1 : -1;
    const double a = std::pow(10, gainDb / 40);
    const double omega = 2 * std::numbers::pi * hertz / sampleRate;
    const double cosine = mirror * std::cos(omega);
    const double slope = std::sqrt(2 * a) * std::sin(omega);
    const double a0 = (a + 1) + (a - 1) * cosine + slope;
    a1_ = TruncatedGain(mirror * 2 * ((a - 1) + (a + 1) * cosine) / a0);
    a2_ = TruncatedGain(-((a + 1) + (a - 1) * cosine - slope) / a0);
    b0_ = TruncatedGain(a * ((a + 1) - (a - 1) * cosine + slope) / a0);
    b1_ = TruncatedGain(mirror * 2 * a * ((a - 1) - (a + 1) * cosine) / a0);
    b2_ = TruncatedGain(a * ((a + 1) - (a - 1) * cosine - slope) / a0);
}

Level ShelvingFilter::Process(Level input) {
    input = Saturate(input);
    const Level output = Saturate(Scale(input, b0_) + Scale(input1_, b1_) + Scale(input2_, b2_) + Scale(output1_, a1_) +
                                  Scale(output2_, a2_));
    input2_ = std::exchange(input1_, input);
    output2_ = std::exchange(output1_, output);
    return output;
}

Equaliser::Equaliser(const EqStatusRec& status)
    : lowLeft_(ShelfEnum::low, status.LowFreq == 0 ? 200 : 400, status.LowGain - 64),
      highLeft_(ShelfEnum::high, status.HighFreq == 0 ? 3000 : 6000, status.HighGain - 64),
      lowRight_(lowLeft_),
      highRight_(highLeft_) {}

void Equaliser::Process(Block block) {
    for (FrameRec& frame : block) {
        frame = {highLeft_.Process(lowLeft_.Process(frame.Left)), highRight_.Process(lowRight_.Process(frame.Right))};
    }
}

}  // namespace sonavo::synth
