#include "engine/Players.h"

#include <algorithm>

#include "base/Rounding.h"
#include "engine/Judge.h"
#include "engine/Song.h"
#include "engine/Timeline.h"
#include "frame/FrameClock.h"
#include "frame/Sound.h"
#include "frame/SoundBank.h"

namespace sonavo {
namespace {

double Gain(char dynamic) { return dynamic == loudDynamic ? 1 : dynamic == softDynamic ? 0.25 : 0.5; }

void Play(SourceRoleEnum role, SoundEnum& playing, SoundEnum sound, double gain) {
    PlayBufferOnSource(SoundSources[role], SoundBuffers[sound], gain);
    playing = sound;
}

void Stop(SourceRoleEnum role, SoundEnum& playing) {
    if (playing != noSound) StopSource(SoundSources[role]);
    playing = noSound;
}

void PlayMelody(SoundEnum sound, char dynamic) { Play(sourceMelody, Players.MelodySoundPlaying, sound, Gain(dynamic)); }

int AccompanimentLagMs() {
    // A part becomes the current one a little before it starts.
    const bool started =
        FrameClock.CaptureClockMs + tickMs >= Tables.Notes[Timeline.CurrentPartFirst].StartMs + Timeline.TimeShiftMs;
    return Timeline.TimeShiftMs +
           Tables.ExerciseParts[started ? Timeline.CurrentPart : std::max(Timeline.CurrentPart - 1, 0)].RepeatedMs;
}

void PauseAccompaniment() {
    PauseSource(SoundSources[sourceAccompaniment]);
    Players.PlayingLagMs.reset();
}

}  // namespace

void PlayMelodyNoteFlute(int pitch, char dynamic) { PlayMelody(FluteSound(pitch), dynamic); }

void PlayMelodyNoteFluteShort(int pitch, char dynamic) { PlayMelody(ShortFluteSound(pitch), dynamic); }

void PlayMelodyNoteSine(int pitch, char dynamic) { PlayMelody(SineSound(pitch), dynamic); }

void PlayMelodyNoteVoice(int pitch, char dynamic, bool flat) { PlayMelody(MaleSound(pitch, flat), dynamic); }

void PlayMelodyNote(VoiceEnum voice, int pitch, char dynamic, bool flat) {
    switch (voice) {
        case VoiceEnum::mute: return;
        case VoiceEnum::flute: return PlayMelodyNoteFlute(pitch, dynamic);
        case VoiceEnum::male: return PlayMelodyNoteVoice(pitch, dynamic, flat);
        case VoiceEnum::sinus: return PlayMelodyNoteSine(pitch, dynamic);
        case VoiceEnum::female: return PlayMelodyNoteFluteShort(pitch, dynamic);
    }
}

void PlayChord(SoundEnum chord, char dynamic) { Play(sourceChords, Players.ChordSoundPlaying, chord, Gain(dynamic)); }

void PlayEffect(SoundEnum effect) { Play(sourceEffects, Players.LastEffectSound, effect, 1); }

void StopMelody() { Stop(sourceMelody, Players.MelodySoundPlaying); }

void StopChord() { Stop(sourceChords, Players.ChordSoundPlaying); }

void StopEffect() { Stop(sourceEffects, Players.LastEffectSound); }

int AccompanimentOffset() {
    return std::max(0, Nearest(MsToSamples(FrameClock.CaptureClockMs - AccompanimentLagMs())));
}

void StartAccompaniment() {
    if (!Options.PlayAccompaniment) return;
    const SoundSource source = SoundSources[sourceAccompaniment];
    StopSource(source);
    // Beyond its end the offset is refused, and playing would start it over.
    if (SetSampleOffset(source, AccompanimentOffset())) PlaySource(source);
    Players.PlayingLagMs = AccompanimentLagMs();
    Players.AccompanimentStarted = true;
}

void KeepAccompanimentInStep() {
    if (!Players.AccompanimentStarted) return;
    if (WaitingForPitch()) {
        PauseAccompaniment();
    } else if (Players.PlayingLagMs != AccompanimentLagMs() && FrameClock.CaptureClockMs >= AccompanimentLagMs()) {
        StartAccompaniment();
    }
}

void SilenceSources() {
    PauseAccompaniment();
    Players.AccompanimentStarted = false;
    StopMelody();
    StopChord();
    StopEffect();
}

}  // namespace sonavo
