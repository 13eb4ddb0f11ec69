/// A voice's way into the mix: resampler, filter, envelope and tremolo, left and right.
#pragma once

#include "synth/voice/Voice.h"

namespace sonavo::synth {

/// A dying voice fades out within this many frames.
constexpr int rampOutFrames = 20;

/// Adds the voices' next frames to the block. A voice that comes to its end is free afterwards.
void MixVoices(std::span<VoiceRec> voices, Block block);

}  // namespace sonavo::synth
