#include "synth/player/Playback.h"

#include "synth/basics/SynthControls.h"
#include "synth/effects/Effects.h"
#include "synth/player/Execution.h"
#include "synth/player/Notes.h"
#include "synth/player/Prescan.h"
#include "synth/voice/Mixer.h"

namespace sonavo::synth {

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

namespace {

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

SongPlayer::SongPlayer(const Events& events, Instruments& bank, const SettingsRec& settings, PlayMode playMode,
                       int64_t lastFrame)
    : rendering_(std::make_unique<RenderingRec>(RenderingRec{
          .Ensemble = {.Bank = bank,
                       .Tuning = settings.Tuning,
                       .Channels = InitialChannels(ChangeSystemMode(settings.System))},
          .Sends = Effects(settings),
          .Output = OutputStage(settings, std::move(playMode)),
      })),
      coming_(events),
      lastFrame_(lastFrame) {
    PrescanEvents(rendering_->Ensemble, events);
}

SongPlayer::~SongPlayer() = default;

bool SongPlayer::Play(int64_t frames) {
    RenderingRec& rendering = *rendering_;
    for (const int64_t stop = rendering.CurrentSample + frames; !ended_ && rendering.CurrentSample < stop;) {
        if (coming_.empty()) {
            FinishPlaying(rendering);
            ended_ = true;
        } else if (rendering.CurrentSample >= lastFrame_) {
            // Cut where it stands: what comes before is the same as in the whole song.
            rendering.Output.Write(Block(rendering.Mix).first(rendering.CurrentSample % audioBufferSize));
            ended_ = true;
        } else if (rendering.CurrentSample < coming_.front().Time) {
            MixUpToEvent(rendering);
        } else {
            PlayEvent(rendering.Ensemble, coming_.front());
            rendering.Sounding |= !rendering.Ensemble.Voices.empty();
            DropFreeVoices(rendering.Ensemble);
            coming_ = coming_.subspan(1);
        }
    }
    return ended_;
}

bool SongPlayer::Failed() const { return rendering_->Output.Failed(); }

int64_t SongPlayer::FramesDone() const { return rendering_->CurrentSample; }

/// One block at most. The song ends early when all is silent and the few events that remain start no note.
void SongPlayer::MixUpToEvent(RenderingRec& rendering) {
    if (!MixBlock(rendering, std::min(coming_.front().Time, lastFrame_))) return;
    if (rendering.Output.Failed()) {
        ended_ = true;
    } else if (!rendering.Sounding && EventsEndSoon(coming_)) {
        coming_ = {};
    }
}

bool PlayMidiEvents(const Events& events, Instruments& bank, const SettingsRec& settings, PlayMode playMode) {
    SongPlayer player(events, bank, settings, std::move(playMode));
    while (!player.Play(songEnd)) {
    }
    return !player.Failed();
}

}  // namespace sonavo::synth
