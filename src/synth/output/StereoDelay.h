/// Widens the finished mix by delaying one side, or by passing the delay slowly from side to side.
#pragma once

#include "synth/basics/Settings.h"
#include "synth/effects/Blocks.h"

namespace sonavo::synth {

class StereoDelay {
public:
    StereoDelay(StereoDelayEnum mode, int milliseconds) : mode_(mode), left_(MsToFrames(milliseconds)), right_(left_) {}

    void Process(Block block);

private:
    StereoDelayEnum mode_;
    DelayLine left_;
    DelayLine right_;
    int framesIntoRotation_ = 0;
};

}  // namespace sonavo::synth
