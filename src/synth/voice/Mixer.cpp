#include "synth/voice/Mixer.h"

#include <array>
#include <cmath>
#include <numbers>

namespace sonavo::synth {
namespace {

using Values = std::span<const int32_t>;

/// Returns how many frames may pass before the step changes again.
int AdvanceVibrato(VoiceRec& voice, int frames) {
    VibratoRec& vibrato = voice.Vibrato;
    if (vibrato.Shape.ControlRatio == 0) return frames;
    const bool waiting = vibrato.Shape.DelayFrames > 0;
    if (!waiting && vibrato.ControlCounter == 0) {
        vibrato.ControlCounter = vibrato.Shape.ControlRatio;
        vibrato.Phase = (vibrato.Phase + 1) % vibratoCycle;
        ApplyVibratoToStep(voice);
    }
    int& countdown = waiting ? vibrato.Shape.DelayFrames : vibrato.ControlCounter;
    frames = std::min(frames, countdown);
    countdown -= frames;
    return frames;
}

/// A voice on its way into a block.
struct PassageRec {
    VoiceRec* Voice = nullptr;
    std::span<int32_t> Sound;
    /// The block from the frame on at which the voice comes in.
    Block Target;
};

PassageRec ResampleVoice(VoiceRec& voice, std::span<int32_t> buffer, Block block) {
    int frames = static_cast<int>(block.size());
    const int waiting = std::min(voice.StartDelay, frames);
    voice.StartDelay -= waiting;
    frames -= waiting;
    if (voice.Status == voiceDying) frames = std::min(frames, rampOutFrames);
    int done = 0;
    while (done < frames && !HasRunOut(*voice.Wave, voice.Head)) {
        const int steady = AdvanceVibrato(voice, frames - done);
        done += static_cast<int>(Resample(*voice.Wave, voice.Head, buffer.subspan(done, steady)));
    }
    return {&voice, buffer.first(done), block.subspan(waiting)};
}

void UpdateTremolo(VoiceRec& voice) {
    const TremoloShapeRec& shape = voice.Sample->Tremolo;
    TremoloRec& tremolo = voice.Tremolo;
    if (shape.PhaseIncrement == 0) return;
    tremolo.DelayFrames = std::max(tremolo.DelayFrames - controlRatio, 0);
    if (tremolo.DelayFrames > 0) return;
    tremolo.Phase = (tremolo.Phase + shape.PhaseIncrement) % tremoloCycle;
    tremolo.Factor = 1 + shape.Depth / 1024.0 * std::sin(2 * std::numbers::pi * tremolo.Phase / tremoloCycle);
}

/// A side's way to its target, which it meets exactly: after 20 frames, or sooner when it is nearer than that.
struct GlideRec {
    int Target = 0;
    int Increment = 0;
    int Frames = 0;

    int At(int frame) const { return Target - Increment * std::max(Frames - 1 - frame, 0); }
};

GlideRec ComputeMixSmoothing(const SideRec& side) {
    constexpr int longest = 20;
    const int distance = side.Target - side.Current;
    if (std::abs(distance) > longest) return {side.Target, distance / longest, longest};
    return {side.Target, distance < 0 ? -1 : 1, std::abs(distance)};
}

void MixSegment(VoiceRec& voice, Values values, Block block) {
    const GlideRec left = ComputeMixSmoothing(voice.Left);
    const GlideRec right = ComputeMixSmoothing(voice.Right);
    const int count = static_cast<int>(values.size());
    const int gliding = std::min(std::max(left.Frames, right.Frames), count);
    for (int i = 0; i < gliding; ++i) {
        block[i].Left += Level{values[i]} * left.At(i);
        block[i].Right += Level{values[i]} * right.At(i);
    }
    for (int i = gliding; i < count; ++i) {
        block[i].Left += Level{values[i]} * left.Target;
        block[i].Right += Level{values[i]} * right.Target;
    }
    voice.Left.Current = left.At(count);
    voice.Right.Current = right.At(count);
}

/// Control steps fall on the voice's own time, wherever the blocks happen to end.
void MixInControlSteps(VoiceRec& voice, Values values, Block block) {
    while (!values.empty()) {
        if (voice.ControlCounter == 0) {
            voice.ControlCounter = controlRatio;
            voice.Loudness.Advance();
            UpdateTremolo(voice);
            ApplyEnvelopeToAmp(voice);
            if (voice.Status == voiceFree) return;
        }
        const int frames = std::min(voice.ControlCounter, static_cast<int>(values.size()));
        MixSegment(voice, values.first(frames), block);
        voice.ControlCounter -= frames;
        values = values.subspan(frames);
        block = block.subspan(frames);
    }
}

void RampOut(const VoiceRec& voice, Values values, Block block) {
    const int count = static_cast<int>(values.size());
    const auto amplitude = [&](const SideRec& side, int frame) {
        const int fall = std::max(Nearest(static_cast<double>(side.Target) / count), 1);
        return std::max(side.Target - fall * (frame + 1), 0);
    };
    for (int i = 0; i < count; ++i) {
        block[i].Left += Level{values[i]} * amplitude(voice.Left, i);
        block[i].Right += Level{values[i]} * amplitude(voice.Right, i);
    }
}

void MixVoice(const PassageRec& passage) {
    VoiceRec& voice = *passage.Voice;
    if (voice.Status == voiceDying) {
        RampOut(voice, passage.Sound, passage.Target);
    } else {
        MixInControlSteps(voice, passage.Sound, passage.Target);
    }
    if (voice.Status == voiceDying || HasRunOut(*voice.Wave, voice.Head)) voice.Status = voiceFree;
}

/// Filters the waiting voices side by side, and mixes them.
void MixFilteredVoices(std::span<const PassageRec> waiting) {
    std::array<VoiceFilter*, VoiceFilter::groupSize> filters;
    std::array<std::span<int32_t>, VoiceFilter::groupSize> sounds;
    for (std::size_t k = 0; k < waiting.size(); ++k) {
        filters[k] = &*waiting[k].Voice->Filter;
        sounds[k] = waiting[k].Sound;
    }
    VoiceFilter::ProcessGroup(std::span(filters).first(waiting.size()), std::span(sounds).first(waiting.size()));
    for (const PassageRec& passage : waiting) MixVoice(passage);
}

}  // namespace

void MixVoices(std::span<VoiceRec> voices, Block block) {
    constexpr std::size_t groupSize = VoiceFilter::groupSize;
    std::array<std::array<int32_t, audioBufferSize>, groupSize> buffers;
    // Filtered voices wait here, in the first buffers, for others to be filtered with. The sums are exact, so the order
    // in which voices join the block does not matter.
    std::array<PassageRec, groupSize> waiting;
    std::size_t waitingCount = 0;
    for (VoiceRec& voice : voices) {
        const PassageRec passage = ResampleVoice(voice, buffers[waitingCount], block);
        if (!voice.Filter) {
            MixVoice(passage);
            continue;
        }
        waiting[waitingCount++] = passage;
        if (waitingCount < groupSize) continue;
        MixFilteredVoices(waiting);
        waitingCount = 0;
    }
    MixFilteredVoices(std::span(waiting).first(waitingCount));
}

}  // namespace sonavo::synth
