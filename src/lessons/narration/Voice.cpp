#include "lessons/narration/Voice.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "base/FatalStop.h"
#include "base/Paths.h"
#include "base/Rounding.h"
#include "frame/FrameClock.h"
#include "frame/Sound.h"
#include "frame/SoundBank.h"
#include "lessons/narration/Lesson.h"

namespace sonavo {
namespace {

constexpr int stopClipNotLoaded = 18309;

constexpr int audibleSample = 1200;
constexpr int shortestPauseSteps = 3;
constexpr int toleratedLagMs = 10;

struct LoadedClipRec {
    SoundBuffer Buffer = 0;
    std::vector<TalkRec> Talking;
};

struct UtteranceRec {
    int StartStep = 0;
    std::string_view Clip;
    std::vector<TalkRec> Talking;
};

struct VoiceRec {
    std::map<std::string_view, LoadedClipRec> Clips;
    UtteranceRec Utterance;
};

VoiceRec Voice;

const LoadedClipRec& LoadedClip(std::string_view name) {
    const auto found = Voice.Clips.find(name);
    if (found == Voice.Clips.end()) FatalStop(0, stopClipNotLoaded, name);
    return found->second;
}

/// The cue's own stretches where it has any, though never beyond the speech: some words cannot be drawn out that long.
std::vector<TalkRec> TalkingOf(const NarrationCueRec& cue) {
    const std::vector<TalkRec>& heard = LoadedClip(cue.Clip.Name).Talking;
    if (cue.Talk.empty()) return heard;
    std::vector<TalkRec> stretches = TalkStretches(cue);
    for (TalkRec& stretch : stretches) {
        int heardUntil = stretch.End;
        for (const TalkRec& sound : heard) {
            if (sound.Start < stretch.End) heardUntil = sound.End;
        }
        stretch.End = std::min(stretch.End, heardUntil);
    }
    return stretches;
}

/// After slow frames the steps would hurry to catch up with the grid, and the next cue would cut this clip short.
void ForgiveLag() {
    const int lagMs =
        Nearest(FrameClock.FrameStartTime - (FrameClock.TickBaseTime + (FrameClock.TickCounter - 1) * tickMs));
    if (lagMs > toleratedLagMs) FrameClock.TickBaseTime += lagMs;
}

/// The bank's notes are twice as loud as speech. The learner's own note is played as it was sung.
void StartBankSound(const NarrationCueRec& cue) {
    const SoundEnum sound = cue.Clip.BankSound;
    PlayBufferOnSource(SoundSources[sourceVoice], SoundBuffers[sound], sound == purrinReplaySound ? 1 : 0.5);
    Voice.Utterance = {Narration.ScriptStep, {}, TalkStretches(cue)};
}

}  // namespace

void LoadClip(const ClipRec& clip) {
    LoadedClipRec& loaded = Voice.Clips[clip.Name];
    const Path path = ResourcePath(ClipPath(clip.Name));
    if (clip.Name.ends_with(".wav")) return LoadWaveFile(path, loaded.Buffer);
    const PcmRec sound = ReadOggFile(path);
    LoadPcm(sound, loaded.Buffer);
    if (clip.Kind == clipSpeech) loaded.Talking = FindTalking(sound);
}

void ReleaseClips() {
    for (auto& [name, clip] : Voice.Clips) ReleaseBuffer(clip.Buffer);
    Voice.Clips.clear();
}

void ResetVoice() { Voice = {}; }

SoundBuffer ClipBuffer(std::string_view name) { return LoadedClip(name).Buffer; }

void StartCueClip(const NarrationCueRec& cue) {
    if (cue.Clip.Kind == clipNone) return;
    if (cue.Clip.Kind == clipStop) return StopVoice();
    if (cue.Clip.Kind == clipBank) return StartBankSound(cue);
    // A topic's first step may run twice, which must not make Purrin stutter.
    if (Voice.Utterance.StartStep == Narration.ScriptStep && Voice.Utterance.Clip == cue.Clip.Name) return;
    PlayBufferOnSource(SoundSources[sourceVoice], ClipBuffer(cue.Clip.Name));
    Voice.Utterance = {Narration.ScriptStep, cue.Clip.Name, TalkingOf(cue)};
    ForgiveLag();
}

void StopVoice() {
    StopSource(SoundSources[sourceVoice]);
    Voice.Utterance = {};
}

std::optional<int> TalkStep() {
    const int step = Narration.ScriptStep - Voice.Utterance.StartStep;
    for (const TalkRec& stretch : Voice.Utterance.Talking) {
        if (step >= stretch.Start && step < stretch.End) return step - stretch.Start;
    }
    return std::nullopt;
}

std::vector<TalkRec> FindTalking(const PcmRec& clip) {
    const size_t samplesPerStep = std::max(1, Nearest(tickMs / 1000 * clip.Rate) * clip.Channels);
    std::vector<TalkRec> stretches;
    std::span<const int16_t> rest = clip.Samples;
    for (int step = 0; !rest.empty(); ++step) {
        const auto block = rest.first(std::min(samplesPerStep, rest.size()));
        rest = rest.subspan(block.size());
        if (std::ranges::none_of(block, [](int sample) { return std::abs(sample) >= audibleSample; })) continue;
        if (stretches.empty() || step - stretches.back().End >= shortestPauseSteps) stretches.push_back({step, step});
        stretches.back().End = step + 1;
    }
    return stretches;
}

}  // namespace sonavo
