/// The generators of a SoundFont: the numbered values that describe a zone, and how two levels of them combine.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace sonavo::synth {

/// Those that this synthesizer knows, by their number in the file.
enum GeneratorEnum {
    genStartOffset = 0,
    genEndOffset = 1,
    genLoopStartOffset = 2,
    genLoopEndOffset = 3,
    genStartCoarseOffset = 4,
    genModLfoToPitch = 5,
    genVibLfoToPitch = 6,
    genModEnvToPitch = 7,
    genFilterCutoff = 8,
    genFilterQ = 9,
    genModLfoToCutoff = 10,
    genModEnvToCutoff = 11,
    genEndCoarseOffset = 12,
    genModLfoToVolume = 13,
    genChorusSend = 15,
    genReverbSend = 16,
    genPan = 17,
    genModLfoDelay = 21,
    genModLfoFrequency = 22,
    genVibLfoDelay = 23,
    genVibLfoFrequency = 24,
    genModEnvDelay = 25,
    genModEnvAttack = 26,
    genModEnvHold = 27,
    genModEnvDecay = 28,
    genModEnvSustain = 29,
    genModEnvRelease = 30,
    genKeyToModEnvHold = 31,
    genKeyToModEnvDecay = 32,
    genVolEnvDelay = 33,
    genVolEnvAttack = 34,
    genVolEnvHold = 35,
    genVolEnvDecay = 36,
    genVolEnvSustain = 37,
    genVolEnvRelease = 38,
    genKeyToVolEnvHold = 39,
    genKeyToVolEnvDecay = 40,
    genInstrument = 41,
    genKeyRange = 43,
    genVelocityRange = 44,
    genLoopStartCoarseOffset = 45,
    genFixedKey = 46,
    genFixedVelocity = 47,
    genAttenuation = 48,
    genLoopEndCoarseOffset = 50,
    genCoarseTune = 51,
    genFineTune = 52,
    genSampleId = 53,
    genSampleModes = 54,
    genVersion1Pitch = 55,
    genScaleTuning = 56,
    genExclusiveClass = 57,
    genRootKey = 58,
    generatorCount = 59,
};

/// A time, in timecents, that counts as none at all.
constexpr int instantTime = -12000;

struct RangeRec {
    int Low = 0;
    int High = 127;

    bool Contains(int value) const { return value >= Low && value <= High; }
    bool IsValid() const { return Low <= High && High <= 127; }
};

struct GenTableRec {
    /// Empty where the file says nothing.
    std::array<std::optional<int16_t>, generatorCount> Amounts;

    bool Has(GeneratorEnum generator) const { return Amounts[generator].has_value(); }
    /// The amount, or the generator's default.
    int operator[](GeneratorEnum generator) const;
    RangeRec Range(GeneratorEnum generator) const;
};

/// Fills in what the zone leaves unsaid from its global zone.
GenTableRec WithDefaults(GenTableRec zone, const GenTableRec& global);

/// Lays a preset's zone over an instrument's: most amounts add up, and ranges intersect. A zone that only leads on to a
/// further instrument is merged without the defaults, since the zones of that instrument bring them once.
GenTableRec MergeZones(GenTableRec instrument, const GenTableRec& preset, bool withDefaults = true);

/// In a version-1 bank the preset only supplies defaults and the ranges.
GenTableRec MergeVersion1Zones(const GenTableRec& instrument, const GenTableRec& preset);

}  // namespace sonavo::synth
