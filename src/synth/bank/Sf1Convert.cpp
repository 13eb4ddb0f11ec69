#include "synth/bank/Sf1Convert.h"

#include <cmath>

#include "synth/basics/FixedPoint.h"

namespace sonavo::synth {
namespace {

int Timecents(int milliseconds) { return Nearest(1200 * std::log2(std::max(milliseconds, 1) / 1000.0)); }
int LfoCents(int amount, int whenOff) { return amount <= 0 ? whenOff : Nearest(1200 * std::log2(amount) - 7925); }

}  // namespace

int ConvertSf1Generator(GeneratorEnum generator, int amount) {
    constexpr int fullSustain = 96;
    const double value = amount;
    switch (generator) {
        case genFilterCutoff: return amount == 127 ? 14400 : 59 * amount + 4366;
        case genFilterQ: return Nearest(value * 3 / 2);
        case genChorusSend:
        case genReverbSend: return Nearest(value * 1000 / 256);
        case genPan: return Nearest(value * 1000 / 127 - 500);
        case genAttenuation: return amount <= 0 ? 1000 : Nearest(-2000 * std::log10(value / 127));
        case genScaleTuning: return amount != 0 ? 50 : 100;
        case genModLfoDelay:
        case genVibLfoDelay:
        case genModEnvDelay:
        case genModEnvAttack:
        case genModEnvHold:
        case genModEnvDecay:
        case genModEnvRelease:
        case genVolEnvDelay:
        case genVolEnvAttack:
        case genVolEnvHold:
        case genVolEnvDecay:
        case genVolEnvRelease: return Timecents(amount);
        case genKeyToModEnvHold:
        case genKeyToModEnvDecay:
        case genKeyToVolEnvHold:
        case genKeyToVolEnvDecay: return Nearest(value * 5.55);
        case genModLfoFrequency: return LfoCents(amount, -725);
        case genVibLfoFrequency: return LfoCents(amount, -15600);
        case genModLfoToPitch:
        case genVibLfoToPitch:
        case genModEnvToPitch: return Nearest((value * 1200 / 64 + 1) / 2);
        case genModLfoToCutoff: return Nearest(value * 3600 / 64);
        case genModEnvToCutoff: return Nearest(value * 7200 / 64);
        case genModLfoToVolume: return Nearest(value * 120 / 64);
        case genModEnvSustain: return amount < fullSustain ? Nearest((96000 - 1000 * value) / 96) : 0;
        case genVolEnvSustain: return amount < fullSustain ? Nearest((2000 - 21 * value) / 2) : 0;
        default: return amount;
    }
}

GenTableRec ConvertSf1Zone(GenTableRec zone) {
    for (int number = 0; number < generatorCount; ++number) {
        auto& amount = zone.Amounts[number];
        if (amount) amount = ClipTo16Bits(ConvertSf1Generator(static_cast<GeneratorEnum>(number), *amount));
    }
    for (const GeneratorEnum sustain : {genModEnvSustain, genVolEnvSustain}) {
        if (!zone.Has(sustain)) zone.Amounts[sustain] = 1000;
    }
    return zone;
}

}  // namespace sonavo::synth
