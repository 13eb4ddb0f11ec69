/// What each event of a song does to the channels and the voices.
#pragma once

#include "synth/player/Ensemble.h"

namespace sonavo::synth {

void PlayEvent(EnsembleRec& ensemble, const MidiEventRec& event);

}  // namespace sonavo::synth
