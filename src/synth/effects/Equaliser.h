/// Bass and treble: a low and a high shelf on each side.
#pragma once

#include "synth/basics/FixedPoint.h"
#include "synth/basics/Settings.h"

namespace sonavo::synth {

enum class ShelfEnum { low, high };

class ShelvingFilter {
public:
    ShelvingFilter(ShelfEnum shelf, double hertz, double gainDb);

    Level Process(Level input);

private:
    /// The two that weigh past outputs carry the sign for adding.
    Gain a1_, a2_, b0_, b1_, b2_;
    Level input1_ = 0, input2_ = 0, output1_ = 0, output2_ = 0;
};

class Equaliser {
public:
    explicit Equaliser(const EqStatusRec& status);

    void Process(Block block);

private:
    ShelvingFilter lowLeft_;
    ShelvingFilter highLeft_;
    ShelvingFilter lowRight_;
    ShelvingFilter highRight_;
};

}  // namespace sonavo::synth
