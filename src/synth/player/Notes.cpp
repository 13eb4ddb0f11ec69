#include "synth/player/Notes.h"

#include <cstdlib>

namespace sonavo::synth {
namespace {

const Instrument& InstrumentOf(EnsembleRec& ensemble, const ChannelRec& channel, int key) {
    return channel.IsDrum ? ensemble.Bank.Drum(channel.Program, key)
                          : ensemble.Bank.Melodic(channel.Bank, channel.Program);
}

/// The right half of a stereo pair sounds with its left half, not for itself.
bool IsRightHalf(const SampleRec& sample) { return sample.SampleType == sampleRight; }

bool Covers(const SampleRec& sample, int note, int velocity) {
    const int frequency = ScaledNoteFrequency(sample, note);
    return sample.Velocities.Contains(velocity) && frequency >= NoteFrequency(sample.Keys.Low) &&
           frequency <= NoteFrequency(sample.Keys.High);
}

const SampleRec& NearestSample(const Instrument& instrument, int note) {
    return *std::ranges::min_element(instrument, {}, [&](const SampleRec& sample) {
        return std::pair(IsRightHalf(sample), std::abs(sample.Wave.RootFreq - ScaledNoteFrequency(sample, note)));
    });
}

std::vector<const SampleRec*> MatchingSamples(const Instrument& instrument, int note, int velocity) {
    std::vector<const SampleRec*> samples;
    for (const SampleRec& sample : instrument) {
        if (!IsRightHalf(sample) && Covers(sample, note, velocity)) samples.push_back(&sample);
    }
    if (samples.empty()) samples.push_back(&NearestSample(instrument, note));
    for (std::size_t i = 0, matches = samples.size(); i < matches; ++i) {
        if (samples[i]->SampleType != sampleLeft) continue;
        const auto partner = std::ranges::find_if(instrument, [&](const SampleRec& other) {
            return IsRightHalf(other) && other.SampleIndex == samples[i]->SampleLink;
        });
        if (partner != instrument.end()) samples.push_back(&*partner);
    }
    samples.resize(std::min(samples.size(), maxVoicesPerNote));
    return samples;
}

/// A key that is struck again cuts its released voices; on a drum or a GS module, also all but its latest stroke.
void MakeWayForVoice(EnsembleRec& ensemble, int channel, int key) {
    const ChannelRec& state = ensemble.Channels[channel];
    const bool twoAtMost = state.IsDrum || state.Mode == gsMode;
    for (VoiceRec& voice : VoicesOf(ensemble, channel)) {
        const bool superseded = voice.Note == key && (voice.IsReleased() || (twoAtMost && !voice.NewestOfNote));
        if (superseded || state.Controllers.Mono) voice.Status = voiceDying;
        if (voice.Note == key) voice.NewestOfNote = false;
    }
}

bool RingsOutByItself(const Instrument& drum) { return !drum.empty() && drum.front().Wave.Loop == LoopEnum::none; }

void LiftKey(VoiceRec& voice, const ChannelRec& channel) {
    if (voice.Status != voiceOn) return;
    if (channel.Controllers.Sustain) {
        voice.Status = voiceSustained;
    } else {
        FinishNote(voice);
    }
}

}  // namespace

std::vector<SampleChoiceRec> ChooseSamples(EnsembleRec& ensemble, const ChannelRec& channel, int key, int velocity) {
    const Instrument& instrument = InstrumentOf(ensemble, channel, key);
    if (instrument.empty()) return {};
    const int note = instrument.front().NoteToUse.value_or(key);
    const int frequency = channel.IsDrum ? NoteFrequency(note) : TunedNoteFrequency(ensemble.Tuning, note);
    std::vector<SampleChoiceRec> choices;
    for (const SampleRec* sample : MatchingSamples(instrument, note, velocity)) {
        const int scaled = Trunc(frequency * ScaleRatio(*sample, note) + 0.5);
        choices.push_back({sample, sample->PreResampled ? sample->Wave.RootFreq : scaled});
    }
    return choices;
}

void ProgramChange(ChannelRec& channel, int program) {
    channel.Bank = channel.Mode == gm2Mode ? channel.BankLsb : channel.BankMsb;
    channel.Program = program;
}

void NoteOn(EnsembleRec& ensemble, int channel, int key, int velocity) {
    constexpr int middleC = 60;
    ChannelRec& state = ensemble.Channels[channel];
    const auto choices = ChooseSamples(ensemble, state, key, velocity);
    if (choices.empty()) return;
    for (std::size_t i = 0; i < choices.size(); ++i) MakeWayForVoice(ensemble, channel, key);
    const int noteId = state.NoteCounts[key].Ons++;
    ComputeChannelFilter(state, key);
    for (const auto [sample, frequency] : choices) {
        if (ensemble.Voices.size() == maxVoices) return;
        if (DrumPartRec& drum = state.DrumParts[key]; drum.PanRandom) drum.Panning = RandomPanning(ensemble);
        VoiceRec voice{
            .Sample = sample,
            .Wave = state.Controllers.Portamento ? &sample->Wave : &ensemble.Cache.Fetch(*sample, key),
            .Channel = channel,
            .Note = key,
            .Velocity = velocity,
            .NoteId = noteId,
            .OrigFrequency = frequency,
            .Loudness = Envelope(sample->Envelope, state.IsDrum ? 0 : key - middleC),
        };
        StartVoice(voice, state);
        ensemble.Voices.insert(std::ranges::upper_bound(ensemble.Voices, channel, {}, &VoiceRec::Channel), voice);
    }
}

void NoteOff(EnsembleRec& ensemble, int channel, int key) {
    ChannelRec& state = ensemble.Channels[channel];
    NoteCountRec& count = state.NoteCounts[key];
    if (count.Offs == count.Ons) return;
    const int noteId = count.Offs++;
    if (state.IsDrum && RingsOutByItself(InstrumentOf(ensemble, state, key))) return;
    for (VoiceRec& voice : VoicesOf(ensemble, channel)) {
        if (voice.Note == key && voice.NoteId == noteId) LiftKey(voice, state);
    }
}

void AllNotesOff(EnsembleRec& ensemble, int channel) {
    for (VoiceRec& voice : VoicesOf(ensemble, channel)) LiftKey(voice, ensemble.Channels[channel]);
    ensemble.Channels[channel].NoteCounts = {};
}

void AllSoundsOff(EnsembleRec& ensemble, int channel) {
    for (VoiceRec& voice : VoicesOf(ensemble, channel)) voice.Status = voiceDying;
    ensemble.Channels[channel].NoteCounts = {};
}

void ReleaseSustainedNotes(EnsembleRec& ensemble, int channel) {
    const ControllersRec& controllers = ensemble.Channels[channel].Controllers;
    if (controllers.Sustain || controllers.Sostenuto) return;
    for (VoiceRec& voice : VoicesOf(ensemble, channel)) {
        if (voice.Status == voiceSustained) FinishNote(voice);
    }
}

void HoldSostenutoNotes(EnsembleRec& ensemble, int channel) {
    if (ensemble.Channels[channel].IsDrum) return;
    for (VoiceRec& voice : VoicesOf(ensemble, channel)) {
        if (voice.Status != voiceOn && voice.Status != voiceOff) continue;
        voice.Status = voiceSustained;
        voice.Loudness.Freeze();
    }
}

}  // namespace sonavo::synth
