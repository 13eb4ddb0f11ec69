/// Plays a song from its first event until its last sound has died away.
#pragma once

#include "synth/bank/Instruments.h"
#include "synth/basics/Settings.h"
#include "synth/output/OutputStage.h"
#include "synth/song/Events.h"

namespace sonavo::synth {

/// The events are groomed ones. False when the play mode refused a block, which ends the playing.
[[nodiscard]] bool PlayMidiEvents(const Events& events, Instruments& bank, const SettingsRec& settings,
                                  PlayMode playMode);

}  // namespace sonavo::synth
