/// How notes get their voices, and how keys and pedals let them go.
#pragma once

#include "synth/player/Ensemble.h"

namespace sonavo::synth {

constexpr std::size_t maxVoicesPerNote = 32;

struct SampleChoiceRec {
    const SampleRec* Sample = nullptr;
    /// What it is to sound at.
    int Frequency = 0;
};

/// The samples of the channel's instrument that sound for this key and velocity.
std::vector<SampleChoiceRec> ChooseSamples(EnsembleRec& ensemble, const ChannelRec& channel, int key, int velocity);

void ProgramChange(ChannelRec& channel, int program);

void NoteOn(EnsembleRec& ensemble, int channel, int key, int velocity);
void NoteOff(EnsembleRec& ensemble, int channel, int key);
/// As if every key came up.
void AllNotesOff(EnsembleRec& ensemble, int channel);
/// Cuts every voice, whatever the pedals say.
void AllSoundsOff(EnsembleRec& ensemble, int channel);

/// Lets go of the notes that the pedals held, once both pedals are up.
void ReleaseSustainedNotes(EnsembleRec& ensemble, int channel);
void HoldSostenutoNotes(EnsembleRec& ensemble, int channel);

}  // namespace sonavo::synth
