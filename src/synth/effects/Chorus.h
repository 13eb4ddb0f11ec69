/// The stereo chorus: on each side a short delay, which an oscillator keeps moving.
#pragma once

#include "synth/basics/Settings.h"
#include "synth/effects/Blocks.h"

namespace sonavo::synth {

class StereoChorus {
public:
    explicit StereoChorus(const ChorusStatusRec& status);

    /// Replaces what was sent with the chorus's own sound.
    void Process(Block block);
    /// The same as processing silence, as long as nothing else has ever been sent.
    void Idle(int frames);

private:
    struct SideRec {
        ModulatedDelay Line;
        Lfo Oscillator;
    };

    static SideRec MakeSide(const ChorusStatusRec& status, double phaseDegrees);

    PreLowpass lowpass_;
    SideRec left_;
    SideRec right_;
    Gain level_;
    Gain feedback_;
};

}  // namespace sonavo::synth
