/// The end of the signal path: finished blocks become 16-bit stereo and go to the play mode.
#pragma once

#include <functional>

#include "synth/output/NoiseShaper.h"
#include "synth/output/StereoDelay.h"

namespace sonavo::synth {

/// Where the sound goes. It takes stereo frames, left first, and says whether it could.
using PlayMode = std::function<bool(std::span<const int16_t> frames)>;

class OutputStage {
public:
    OutputStage(const SettingsRec& settings, PlayMode playMode)
        : delay_(settings.StereoDelayMode, settings.StereoDelayMs),
          left_(settings.NoiseShapingType),
          right_(left_),
          playMode_(std::move(playMode)) {}

    void Write(Block block);
    /// The play mode has refused a block, and gets no more.
    bool Failed() const { return failed_; }

private:
    StereoDelay delay_;
    NoiseShaper left_;
    NoiseShaper right_;
    PlayMode playMode_;
    bool failed_ = false;
};

}  // namespace sonavo::synth
