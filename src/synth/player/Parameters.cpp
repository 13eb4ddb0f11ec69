#include "synth/player/Parameters.h"

#include <cmath>

namespace sonavo::synth {
namespace {

/// The lower half of a drum parameter's number names the key.
constexpr int anyKey = -1;

struct ParameterNumberRec {
    bool Registered;
    int Msb;
    int Lsb;
    ParameterEnum Parameter;
};

// clang-format off
constexpr ParameterNumberRec parameterIndexTable[] = {
    {true,  0x00, 0x00,   paramBendRange},
    {true,  0x00, 0x01,   paramFineTuning},
    {true,  0x00, 0x02,   paramCoarseTuning},
    {true,  0x00, 0x03,   paramTuningProgram},
    {true,  0x00, 0x04,   paramTuningProgram},
    {true,  0x00, 0x05,   paramModulationRange},
    {true,  0x7F, 0x7F,   paramNull},
    {false, 0x01, 0x08,   paramVibratoRate},
    {false, 0x01, 0x09,   paramVibratoDepth},
    {false, 0x01, 0x0A,   paramVibratoDelay},
    {false, 0x01, 0x20,   paramCutoff},
    {false, 0x01, 0x21,   paramResonance},
    {false, 0x14, anyKey, paramDrumCutoff},
    {false, 0x15, anyKey, paramDrumResonance},
    {false, 0x18, anyKey, paramDrumCoarse},
    {false, 0x19, anyKey, paramDrumFine},
    {false, 0x1A, anyKey, paramDrumLevel},
    {false, 0x1C, anyKey, paramDrumPan},
};
// clang-format on

std::optional<ParameterEnum> LookupParameter(const ParameterSelectionRec& selection) {
    if (selection.Rpn7F7F) return std::nullopt;
    for (const auto [registered, msb, lsb, parameter] : parameterIndexTable) {
        if (registered == selection.Registered && msb == selection.LastRpnMsb &&
            (lsb == anyKey || lsb == selection.LastRpnLsb)) {
            return parameter;
        }
    }
    return std::nullopt;
}

/// A factor on the length of a cycle.
double VibratoRateFromNrpn(int value) {
    if (value == centre) return 1;
    return 1 / (value <= 100 ? std::max(value, 1) * 0.016 : 1.67 + (value - 101) * 1.33 / 26);
}

int VibratoDepthFromNrpn(int value) { return Nearest((value - centre) * 0.15 / centsPerVibratoDepth); }

int VibratoDelayFromNrpn(int value) {
    return value == 0 ? 0 : Nearest(std::exp(value * 0.0795) * 0.2092 * sampleRate / 1000);
}

void StoreParameter(EnsembleRec& ensemble, ChannelRec& channel, ParameterEnum parameter, int value) {
    constexpr int maxBendRange = 24;
    DrumPartRec& drum = channel.DrumParts[channel.Selection.LastRpnLsb];
    const int offset = value - centre;
    channel.Parameters[parameter] = value;
    switch (parameter) {
        case paramVibratoRate: channel.VibratoRateFactor = VibratoRateFromNrpn(value); break;
        case paramVibratoDepth: channel.VibratoDepthOffset = VibratoDepthFromNrpn(value); break;
        case paramVibratoDelay: channel.VibratoDelayOffset = VibratoDelayFromNrpn(value); break;
        case paramCutoff: channel.CutoffParam = offset; break;
        case paramResonance: channel.ResonanceParam = offset; break;
        case paramDrumCutoff: drum.CutoffParam = offset; break;
        case paramDrumResonance: drum.ResonanceParam = offset; break;
        case paramDrumCoarse: drum.Coarse = offset; break;
        case paramDrumFine: drum.Fine = offset; break;
        case paramDrumLevel: drum.Level = std::pow(std::max(value, 1) / static_cast<double>(maxValue), 2); break;
        case paramDrumPan:
            drum.PanRandom = value == 0;
            drum.Panning = drum.PanRandom ? RandomPanning(ensemble) : value;
            break;
        case paramBendRange: channel.Parameters[parameter] = std::min(value, maxBendRange); break;
        case paramModulationRange:
            channel.ModulationCents = value * 128 + channel.ModulationRangeLsb * 100 / 128;
            break;
        case paramNull: channel.Selection.Rpn7F7F = true; break;
        default: break;
    }
}

/// Most parameters wait for the next note or the next move of the pitch wheel; these reach the sounding voices at once.
void ApplyParameter(EnsembleRec& ensemble, int channel, ParameterEnum parameter) {
    const ChannelRec& state = ensemble.Channels[channel];
    if (parameter == paramTuningProgram) {
        for (VoiceRec& voice : ensemble.Voices) RecomputeFrequency(voice, ensemble.Channels[voice.Channel]);
    }
    for (VoiceRec& voice : VoicesOf(ensemble, channel)) {
        if (parameter <= paramVibratoDelay) RecomputeFrequency(voice, state);
        if (parameter == paramDrumPan && voice.Note == state.Selection.LastRpnLsb && voice.IsHeld()) {
            RecomputePanning(voice, state);
        }
    }
}

}  // namespace

void EnterParameter(EnsembleRec& ensemble, int channel, int value) {
    const auto parameter = LookupParameter(ensemble.Channels[channel].Selection);
    if (!parameter) return;
    StoreParameter(ensemble, ensemble.Channels[channel], *parameter, value);
    ApplyParameter(ensemble, channel, *parameter);
}

void EnterParameterLsb(ChannelRec& channel, int value) {
    if (LookupParameter(channel.Selection) == paramModulationRange) channel.ModulationRangeLsb = value;
}

void StepParameter(EnsembleRec& ensemble, int channel, int change) {
    const ChannelRec& state = ensemble.Channels[channel];
    if (const auto parameter = LookupParameter(state.Selection)) {
        EnterParameter(ensemble, channel, std::clamp(state.Parameters[*parameter] + change, 0, maxValue));
    }
}

}  // namespace sonavo::synth
