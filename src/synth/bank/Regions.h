/// Turns the zones of a SoundFont's presets into samples that lack only their sound.
#pragma once

#include "synth/bank/Sample.h"
#include "synth/bank/SynthBankFile.h"

namespace sonavo::synth {

struct RegionRec {
    SampleRec Sample;
    /// The stretch of the bank's sound that the sample plays, in points.
    int64_t Start = 0;
    int64_t Size = 0;
};

/// The regions of a preset in the order of their sound in the file; with a drum key, only those that play this key.
/// A zone that points outside the bank or makes no sense is left out.
std::vector<RegionRec> FindRegions(const SFInfo& bank, int bankNumber, int program, std::optional<int> drumKey);

}  // namespace sonavo::synth
