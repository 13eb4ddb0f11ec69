/// An echo with three taps: a centre that repeats, and one for each side.
#pragma once

#include "synth/basics/Settings.h"
#include "synth/effects/Blocks.h"

namespace sonavo::synth {

class ThreeTapDelay {
public:
    explicit ThreeTapDelay(const DelayStatusRec& status);

    /// Replaces what was sent with its echoes.
    void Process(Block block);

private:
    struct TapRec {
        int Frames = 0;
        Gain Loudness = 0;
    };

    static TapRec MakeTap(const DelayStatusRec& status, int timeRatio, int level);

    PreLowpass lowpass_;
    TapRec centreTap_;
    TapRec leftTap_;
    TapRec rightTap_;
    Gain feedback_;
    DelayLine left_;
    DelayLine right_;
};

}  // namespace sonavo::synth
