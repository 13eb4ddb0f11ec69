#include "synth/player/Execution.h"

#include "synth/player/Notes.h"
#include "synth/player/Parameters.h"

namespace sonavo::synth {
namespace {

/// Notes in their release keep the loudness and the place that they had.
void AdjustHeldVoices(EnsembleRec& ensemble, int channel, void (*recompute)(VoiceRec&, const ChannelRec&)) {
    for (VoiceRec& voice : VoicesOf(ensemble, channel)) {
        if (voice.IsHeld()) recompute(voice, ensemble.Channels[channel]);
    }
}

void MovePitchWheel(EnsembleRec& ensemble, int channel, int position) {
    ensemble.Channels[channel].Controllers.PitchBend = position;
    for (VoiceRec& voice : VoicesOf(ensemble, channel)) RecomputeFrequency(voice, ensemble.Channels[channel]);
}

void UpdateModulationWheel(EnsembleRec& ensemble, int channel) {
    const ChannelRec& state = ensemble.Channels[channel];
    for (VoiceRec& voice : VoicesOf(ensemble, channel)) {
        voice.Vibrato.Phase = voice.Vibrato.ControlCounter = 0;
        RecomputeAmplitude(voice, state);
        RecomputeFrequency(voice, state);
        RecomputeFilter(voice, state);
    }
}

void SelectParameter(ParameterSelectionRec& selection, ControllerEnum controller, int value) {
    using enum ControllerEnum;
    selection.Registered = controller == rpnLsb || controller == rpnMsb;
    (controller == rpnMsb || controller == nrpnMsb ? selection.LastRpnMsb : selection.LastRpnLsb) = value;
}

void PlayController(EnsembleRec& ensemble, int channel, ControllerEnum controller, int value) {
    using enum ControllerEnum;
    StoreController(ensemble.Channels[channel], controller, value);
    switch (controller) {
        case modulationWheel: return UpdateModulationWheel(ensemble, channel);
        case mainVolume:
        case expression: return AdjustHeldVoices(ensemble, channel, RecomputeAmplitude);
        case pan: return AdjustHeldVoices(ensemble, channel, RecomputePanning);
        case sostenuto:
            if (ensemble.Channels[channel].Controllers.Sostenuto) HoldSostenutoNotes(ensemble, channel);
            [[fallthrough]];
        case sustain:
        case resetControllers: return ReleaseSustainedNotes(ensemble, channel);
        case dataEntryMsb: return EnterParameter(ensemble, channel, value);
        case rpnIncrement: return StepParameter(ensemble, channel, +1);
        case rpnDecrement: return StepParameter(ensemble, channel, -1);
        case allSoundsOff: return AllSoundsOff(ensemble, channel);
        case allNotesOff:
        case monoMode:
        case polyMode: return AllNotesOff(ensemble, channel);
        default: return;
    }
}

}  // namespace

void StoreController(ChannelRec& channel, ControllerEnum controller, int value) {
    using enum ControllerEnum;
    ControllersRec& controllers = channel.Controllers;
    const bool down = value >= centre;
    switch (controller) {
        case bankSelectMsb: channel.BankMsb = value; break;
        case bankSelectLsb: channel.BankLsb = value; break;
        case modulationWheel: controllers.ModulationWheel = value; break;
        case mainVolume: controllers.Volume = value; break;
        case expression: controllers.Expression = value; break;
        case pan: channel.Panning = value; break;
        case sustain: controllers.Sustain = down; break;
        case sostenuto: controllers.Sostenuto = down; break;
        case portamento: controllers.Portamento = down; break;
        case portamentoTimeMsb: controllers.PortamentoTimeMsb = value; break;
        case portamentoTimeLsb: controllers.PortamentoTimeLsb = value; break;
        case softPedal: channel.SoftPedal = value; break;
        case harmonicContent: channel.ResonanceParam = value - centre; break;
        case brightness: channel.CutoffParam = value - centre; break;
        case reverbEffect: controllers.ReverbLevel = value; break;
        case chorusEffect: controllers.ChorusLevel = value; break;
        case celesteEffect: controllers.DelayLevel = value; break;
        case nrpnLsb:
        case nrpnMsb:
        case rpnLsb:
        case rpnMsb: SelectParameter(channel.Selection, controller, value); break;
        case dataEntryLsb: EnterParameterLsb(channel, value); break;
        case resetControllers: controllers = {}; break;
        case monoMode: controllers.Mono = true; break;
        case polyMode: controllers.Mono = false; break;
        default: break;
    }
}

void PlayEvent(EnsembleRec& ensemble, const MidiEventRec& event) {
    switch (event.Type) {
        case evNoteOn: return NoteOn(ensemble, event.Channel, event.A, event.B);
        case evNoteOff: return NoteOff(ensemble, event.Channel, event.A);
        case evProgram: return ProgramChange(ensemble.Channels[event.Channel], event.A);
        case evPitchWheel: return MovePitchWheel(ensemble, event.Channel, event.A);
        case evController:
            return PlayController(ensemble, event.Channel, static_cast<ControllerEnum>(event.A), event.B);
        default: return;
    }
}

}  // namespace sonavo::synth
