/// A silent pass over the song, which loads its instruments and fills the resample cache.
#pragma once

#include "synth/player/Ensemble.h"

namespace sonavo::synth {

/// Leaves the channels and the voices as they were.
void PrescanEvents(EnsembleRec& ensemble, const Events& events);

}  // namespace sonavo::synth
