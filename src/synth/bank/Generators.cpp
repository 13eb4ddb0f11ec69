#include "synth/bank/Generators.h"

#include <algorithm>

#include "synth/basics/FixedPoint.h"

namespace sonavo::synth {
namespace {

constexpr int16_t PackRange(RangeRec range) { return static_cast<int16_t>(range.Low | range.High << 8); }

enum GenMergeEnum { mergeAdd, mergeReplace, mergeRange, mergeKeep };

struct GenLimitRec {
    GeneratorEnum Generator;
    GenMergeEnum Merge = mergeAdd;
    int Default = 0;
};

/// Every generator that is not listed adds up and starts from 0.
constexpr GenLimitRec specialRules[] = {
    {genFilterCutoff, mergeAdd, 13500},
    {genModLfoDelay, mergeAdd, instantTime},
    {genVibLfoDelay, mergeAdd, instantTime},
    {genVolEnvDelay, mergeAdd, instantTime},
    {genVolEnvAttack, mergeAdd, instantTime},
    {genVolEnvHold, mergeAdd, instantTime},
    {genVolEnvDecay, mergeAdd, instantTime},
    {genVolEnvRelease, mergeAdd, instantTime},
    {genInstrument, mergeKeep},
    {genKeyRange, mergeRange, PackRange({})},
    {genVelocityRange, mergeRange, PackRange({})},
    {genFixedKey, mergeReplace, -1},
    {genSampleId, mergeKeep},
    {genSampleModes, mergeReplace},
    {genScaleTuning, mergeAdd, 100},
    {genRootKey, mergeReplace, -1},
};

constexpr auto generatorLimits = [] {
    std::array<GenLimitRec, generatorCount> all{};
    for (const GenLimitRec& rule : specialRules) all[rule.Generator] = rule;
    return all;
}();

int16_t MergeAmounts(GeneratorEnum generator, const GenTableRec& instrument, const GenTableRec& preset,
                     bool withDefaults) {
    switch (generatorLimits[generator].Merge) {
        case mergeAdd: {
            const int own = withDefaults ? instrument[generator] : instrument.Amounts[generator].value_or(0);
            return ClipTo16Bits(own + preset[generator]);
        }
        case mergeRange: {
            const RangeRec inner = instrument.Range(generator);
            const RangeRec outer = preset.Range(generator);
            return PackRange({std::max(inner.Low, outer.Low), std::min(inner.High, outer.High)});
        }
        case mergeKeep: return instrument.Amounts[generator].value_or(*preset.Amounts[generator]);
        case mergeReplace: break;
    }
    return *preset.Amounts[generator];
}

}  // namespace

int GenTableRec::operator[](GeneratorEnum generator) const {
    return Amounts[generator].value_or(generatorLimits[generator].Default);
}

RangeRec GenTableRec::Range(GeneratorEnum generator) const {
    const int packed = (*this)[generator];
    return {packed & 0xFF, packed >> 8 & 0xFF};
}

GenTableRec WithDefaults(GenTableRec zone, const GenTableRec& global) {
    for (int generator = 0; generator < generatorCount; ++generator) {
        if (!zone.Amounts[generator]) zone.Amounts[generator] = global.Amounts[generator];
    }
    return zone;
}

GenTableRec MergeZones(GenTableRec instrument, const GenTableRec& preset, bool withDefaults) {
    for (int number = 0; number < generatorCount; ++number) {
        const auto generator = static_cast<GeneratorEnum>(number);
        if (preset.Has(generator)) {
            instrument.Amounts[generator] = MergeAmounts(generator, instrument, preset, withDefaults);
        }
    }
    return instrument;
}

GenTableRec MergeVersion1Zones(const GenTableRec& instrument, const GenTableRec& preset) {
    GenTableRec merged = WithDefaults(instrument, preset);
    for (const GeneratorEnum range : {genKeyRange, genVelocityRange}) {
        if (preset.Has(range)) merged.Amounts[range] = preset.Amounts[range];
    }
    return merged;
}

}  // namespace sonavo::synth
