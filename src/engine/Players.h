/// Sounds notes, chords, clicks and the accompaniment, each on its own source.
#pragma once

#include <optional>

#include "engine/Options.h"
#include "frame/SoundEnum.h"

namespace sonavo {

struct PlayersRec {
    // What each source was last given; `noSound` once it is stopped.
    SoundEnum MelodySoundPlaying = noSound;
    SoundEnum ChordSoundPlaying = noSound;
    SoundEnum LastEffectSound = noSound;

    /// From `StartAccompaniment` until `SilenceSources`, paused or not.
    bool AccompanimentStarted = false;
    /// While the accompaniment plays: by how much it is behind the capture clock.
    std::optional<int> PlayingLagMs;

    bool operator==(const PlayersRec&) const = default;
};

inline PlayersRec Players;

// A pitch that the instrument lacks plays in the nearest octave that it has.
void PlayMelodyNoteFlute(int pitch, char dynamic);
void PlayMelodyNoteFluteShort(int pitch, char dynamic);
void PlayMelodyNoteSine(int pitch, char dynamic);
void PlayMelodyNoteVoice(int pitch, char dynamic, bool flat);

/// Plays with the player of that voice.
void PlayMelodyNote(VoiceEnum voice, int pitch, char dynamic, bool flat);

void PlayChord(SoundEnum chord, char dynamic);
void PlayEffect(SoundEnum effect);

void StopMelody();
void StopChord();
void StopEffect();

/// The sample of the accompaniment that belongs to `FrameClock.CaptureClockMs`, allowing for waits and repeated parts.
int AccompanimentOffset();

/// Plays the accompaniment from `AccompanimentOffset`, if `PlayAccompaniment` is on.
void StartAccompaniment();

/// Pauses the accompaniment while the time line waits for the learner, and takes it up again afterwards.
void KeepAccompanimentInStep();

/// Pauses the accompaniment and stops the melody, the chord and the click.
void SilenceSources();

}  // namespace sonavo
