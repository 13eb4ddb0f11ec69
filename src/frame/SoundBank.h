/// The notes, chords, clicks and short clips that stay in memory from start-up on.
#pragma once

#include <array>

#include "frame/Sound.h"
#include "frame/SoundEnum.h"

namespace sonavo {

/// A sound without a file has buffer 0 until something is loaded into it.
inline std::array<SoundBuffer, soundCount> SoundBuffers;

/// The bank loads in this many steps, so that the start-up screen can show progress in between.
constexpr int soundBankSteps = 20;

/// `step` counts from 0. A missing or damaged file is a fatal stop.
void LoadSoundBankStep(int step);

/// Starts the tune on the accompaniment's source, and in its buffer.
void PlayLoadingTune();

}  // namespace sonavo
