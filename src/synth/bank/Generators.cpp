#include "synth/bank/Generators.h"

#include <algorithm>

#include "synth/FixedPoint.h"

namespace sonavo::synth {
namespace {

constexpr int16_t PackRange(RangeRec range) { return static_cast<int16_t>(range.Low | range.High << 8); }

enum GenMergeEnum { mergeAdd, mergeReplace, mergeRange, mergeKeep };

struct GeneratorRuleRec {
    GeneratorEnum Generator;
    GenMergeEnum Merge = mergeAdd;
    int Default = 0;
};

/// Every generator that is not listed adds up and starts from 0.
constexpr GeneratorRuleRec specialRules[] = {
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

constexpr auto rules = [] {
    std::array<GeneratorRuleRec, generatorCount> all{};
    for (const GeneratorRuleRec& rule : specialRules) all[rule.Generator] = rule;
    return all;
}();

int16_t MergeAmounts(GeneratorEnum generator, const ZoneRec& instrument, const ZoneRec& preset) {
    switch (rules[generator].Merge) {
        case mergeAdd: return ClipTo16Bits(instrument[generator] + preset[generator]);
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

int ZoneRec::operator[](GeneratorEnum generator) const { return Amounts[generator].value_or(rules[generator].Default); }

RangeRec ZoneRec::Range(GeneratorEnum generator) const {
    const int packed = (*this)[generator];
    return {packed & 0xFF, packed >> 8 & 0xFF};
}

ZoneRec WithDefaults(ZoneRec zone, const ZoneRec& global) {
    for (int generator = 0; generator < generatorCount; ++generator) {
        if (!zone.Amounts[generator]) zone.Amounts[generator] = global.Amounts[generator];
    }
    return zone;
}

ZoneRec MergeZones(ZoneRec instrument, const ZoneRec& preset) {
    for (int number = 0; number < generatorCount; ++number) {
        const auto generator = static_cast<GeneratorEnum>(number);
        if (preset.Has(generator)) instrument.Amounts[generator] = MergeAmounts(generator, instrument, preset);
    }
    return instrument;
}

ZoneRec MergeVersion1Zones(const ZoneRec& instrument, const ZoneRec& preset) {
    ZoneRec merged = WithDefaults(instrument, preset);
    for (const GeneratorEnum range : {genKeyRange, genVelocityRange}) {
        if (preset.Has(range)) merged.Amounts[range] = preset.Amounts[range];
    }
    return merged;
}

}  // namespace sonavo::synth
