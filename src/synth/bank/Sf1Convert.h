/// The units of a version-1 SoundFont, turned into those of version 2.
#pragma once

#include "synth/bank/Generators.h"

namespace sonavo::synth {

int ConvertSf1Generator(GeneratorEnum generator, int amount);

/// Converts every amount that is given, and fills in the defaults that differ between the versions.
GenTableRec ConvertSf1Zone(GenTableRec zone);

}  // namespace sonavo::synth
