/// What each event of a song does to the channels and the voices.
#pragma once

#include "synth/player/Ensemble.h"

namespace sonavo::synth {

/// Only records the value; PlayEvent also brings the voices into line with it.
void StoreController(ChannelRec& channel, ControllerEnum controller, int value);

void PlayEvent(EnsembleRec& ensemble, const MidiEventRec& event);

}  // namespace sonavo::synth
