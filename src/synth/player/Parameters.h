/// Registered and non-registered parameters: two controllers select one, and data entry gives it a value.
#pragma once

#include "synth/player/Ensemble.h"

namespace sonavo::synth {

// None of these does anything unless the channel has selected a parameter that the synthesizer knows.
void EnterParameter(EnsembleRec& ensemble, int channel, int value);
void EnterParameterLsb(ChannelRec& channel, int value);
void StepParameter(EnsembleRec& ensemble, int channel, int change);

}  // namespace sonavo::synth
