#include "synth/player/Playback.h"

#include "synth/basics/SynthControls.h"
#include "synth/effects/Effects.h"
#include "synth/player/Execution.h"
#include "synth/player/Notes.h"
#include "synth/player/Prescan.h"
#include "synth/voice/Mixer.h"

namespace sonavo::synth {
namespace {

/// The whole state of one rendering, in the order of the signal path.
struct RenderingRec {
    EnsembleRec Ensemble;
    std::array<FrameRec, audioBufferSize> ChannelMix;
    Effects Sends;
    /// The block being filled; its first `CurrentSample % audioBufferSize` frames are done.
    std::array<FrameRec, audioBufferSize> Mix;
    OutputStage Output;
    int64_t CurrentSample = 0;
    /// There has been a voice since the end of the last stretch.
    bool Sounding = false;
};

void MixChannel(RenderingRec& rendering, int channel, Block mix) {
    const auto voices = VoicesOf(rendering.Ensemble, channel);
    if (voices.empty()) return;
    const Block own = Block(rendering.ChannelMix).first(mix.size());
    std::ranges::fill(own, FrameRec{});
    MixVoices(voices, own);
    const ControllersRec& controllers = rendering.Ensemble.Channels[channel].Controllers;
    rendering.Sends.Send(own, {controllers.ReverbLevel, controllers.ChorusLevel, controllers.DelayLevel});
    AddBlock(own, mix);
}

/// Computes up to the frame `end` or the end of the block, whichever comes first. Returns whether it filled the block.
bool MixBlock(RenderingRec& rendering, int64_t end) {
    const int64_t done = rendering.CurrentSample % audioBufferSize;
    const int64_t frames = std::min(end - rendering.CurrentSample, audioBufferSize - done);
    const Block mix = Block(rendering.Mix).subspan(done, frames);
    std::ranges::fill(mix, FrameRec{});
    for (int channel = 0; channel < channelCount; ++channel) MixChannel(rendering, channel, mix);
    DropFreeVoices(rendering.Ensemble);
    rendering.Sounding = !rendering.Ensemble.Voices.empty();
    rendering.Sends.Process(mix);
    rendering.CurrentSample += frames;
    if (done + frames < audioBufferSize) return false;
    rendering.Output.Write(rendering.Mix);
    return true;
}

void ComputeData(RenderingRec& rendering, int frames) {
    for (const int64_t end = rendering.CurrentSample + frames; rendering.CurrentSample < end;) MixBlock(rendering, end);
}

bool EventsEndSoon(std::span<const MidiEventRec> coming) {
    constexpr std::size_t lookAhead = 32;
    return coming.size() <= lookAhead && std::ranges::count(coming, evNoteOn, &MidiEventRec::Type) == 0;
}

/// The song ends early when all is silent and the few events that remain start no note.
PlayCodeEnum ComputeUpToEvent(RenderingRec& rendering, std::span<const MidiEventRec> coming) {
    while (rendering.CurrentSample < coming.front().Time) {
        if (!MixBlock(rendering, coming.front().Time)) continue;
        if (rendering.Output.Failed()) return PlayCodeEnum::outputFailed;
        if (!rendering.Sounding && EventsEndSoon(coming)) return PlayCodeEnum::songEnded;
    }
    return PlayCodeEnum::goOn;
}

PlayCodeEnum PlayEvents(RenderingRec& rendering, std::span<const MidiEventRec> events) {
    for (; !events.empty(); events = events.subspan(1)) {
        if (const PlayCodeEnum code = ComputeUpToEvent(rendering, events); IsSkipFileCode(code)) return code;
        PlayEvent(rendering.Ensemble, events.front());
        rendering.Sounding |= !rendering.Ensemble.Voices.empty();
        DropFreeVoices(rendering.Ensemble);
    }
    return PlayCodeEnum::songEnded;
}

/// What still sounds gets a second as it is and half a second to fade, and is then cut.
void LetVoicesDieOut(RenderingRec& rendering) {
    if (!rendering.Sounding) return;
    ComputeData(rendering, sampleRate);
    for (VoiceRec& voice : rendering.Ensemble.Voices) {
        if (voice.IsHeld()) FinishNote(voice);
    }
    DropFreeVoices(rendering.Ensemble);
    if (rendering.Sounding) ComputeData(rendering, sampleRate / 2);
    for (int channel = 0; channel < channelCount; ++channel) AllSoundsOff(rendering.Ensemble, channel);
    ComputeData(rendering, rampOutFrames);
}

void FinishPlaying(RenderingRec& rendering) {
    LetVoicesDieOut(rendering);
    rendering.Sends.ResetReverb();
    ComputeData(rendering, sampleRate);
    rendering.Output.Write(Block(rendering.Mix).first(rendering.CurrentSample % audioBufferSize));
}

}  // namespace

bool PlayMidiEvents(const Events& events, Instruments& bank, const SettingsRec& settings, PlayMode playMode) {
    RenderingRec rendering{
        .Ensemble = {.Bank = bank,
                     .Tuning = settings.Tuning,
                     .Channels = InitialChannels(ChangeSystemMode(settings.System))},
        .Sends = Effects(settings),
        .Output = OutputStage(settings, std::move(playMode)),
    };
    PrescanEvents(rendering.Ensemble, events);
    if (PlayEvents(rendering, events) == PlayCodeEnum::songEnded) FinishPlaying(rendering);
    return !rendering.Output.Failed();
}

}  // namespace sonavo::synth
