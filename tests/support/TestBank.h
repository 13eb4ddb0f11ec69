/// Tiny SoundFont banks for tests.
#pragma once

#include <map>
#include <vector>

#include "base/Bytes.h"
#include "synth/bank/SynthBankFile.h"

namespace sonavo::synth {

using Amounts = std::map<GeneratorEnum, int>;

constexpr int KeyRange(int low, int high) { return low | high << 8; }

struct TestPresetRec {
    int Bank = 0;
    int Program = 0;
    /// The zones of the preset's own instrument.
    std::vector<Amounts> Zones;
    Amounts PresetZone;
};

/// All of a test bank's sound is one second of a 440 Hz sine; this header loops 0.1 s of it.
constexpr SFSampleInfo sineHeader{.End = 44100, .LoopStart = 2205, .LoopEnd = 6615, .OriginalKey = 69};

/// A zone that loops sample 0, with these amounts in addition or instead.
Amounts Sine(Amounts amounts = {});

Bytes MakeBank(const std::vector<TestPresetRec>& presets, const std::vector<SFSampleInfo>& samples = {sineHeader},
               int version = 2);

}  // namespace sonavo::synth
