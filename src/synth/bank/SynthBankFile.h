/// Reads a SoundFont file of version 1 or 2: its presets, instruments and sample headers at once, its sound on demand.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <vector>

#include "synth/bank/Generators.h"

namespace sonavo::synth {

constexpr int percussionBank = 128;

/// The zones of a preset or an instrument, each completed from the global zone, which is not among them.
using Zones = std::vector<GenTableRec>;

struct SFPresetHdr {
    int Program = 0;
    int Bank = 0;
    Zones Layers;
};

enum SampleTypeEnum : uint16_t { sampleMono = 1, sampleRight = 2, sampleLeft = 4, sampleInRom = 0x8000 };

struct SFSampleInfo {
    /// Points from the start of the bank's sound.
    int64_t Start = 0;
    int64_t End = 0;
    int64_t LoopStart = 0;
    int64_t LoopEnd = 0;
    int Rate = 44100;
    int OriginalKey = 60;
    int CorrectionCents = 0;
    /// The other half of a stereo pair.
    int Link = 0;
    uint16_t Type = sampleMono;
};

struct SFInfo {
    int Version = 0;
    /// Where the sound begins in the file, and how many 16-bit points it has.
    int64_t SamplePos = 0;
    int64_t SoundPoints = 0;
    std::vector<SFPresetHdr> Presets;
    std::vector<Zones> Instruments;
    std::vector<SFSampleInfo> Samples;
};

/// Empty when the file is no SoundFont, is cut short, or has tables that contradict each other.
std::optional<SFInfo> LoadSoundFontFile(std::istream& file);

/// Empty when the file can no longer be read.
std::optional<std::vector<int16_t>> ReadBankSound(std::istream& file, const SFInfo& bank, int64_t start,
                                                  int64_t points);

}  // namespace sonavo::synth
