/// Brings the song in line with its key and with the tempo, transposition and pitch sensitivity in force.
#pragma once

#include <span>

#include "engine/Song.h"

namespace sonavo {

/// Replaces the whole of `Song`, then derives the spelling, the beat and the view's scale from it as `ApplyKey` and
/// `ApplyTempo` do. What the header leaves out is the song's default.
void PutSongHeaderInForce(const SongHeaderRec& header);

/// Sets `Song.MsPerBeat` from `Tempo`, and the view's scale from that and `Song.SpeedFactor`. The notes keep their
/// times.
void ApplyTempo();

/// Sets `Song.UseFlats`, `View.NotesStartX` and `View.TimeSignatureX` from `Song.SongKey` and `Song.SongMinor`.
void ApplyKey();

/// A song position or length in whole milliseconds.
int PositionToMs(double sixtyFourths);

/// The band reaches `Song.PitchToleranceCents` to either side of the note's pitch.
void SetNotePitchBand(int index);

/// Lets a note that is slurred to the next one glide there.
void WidenPitchBandForGlide(int index);

/// Takes `Song.PitchToleranceCents` from `PitchSensitivitySetting` and sets and widens every note's band.
void ApplyPitchSensitivity();

/// Sets `LastPitch` of every part and the pitch of `Tables.CountOffNote` from the notes; A4 where none sounds.
void SetCuePitches();

/// Copies the notes, chords, counting positions, key and tempo into their `Loaded` twins.
void KeepLoadedSong();

/// Times the counting positions from the first entry of `Tables.CountEvents` on at `Song.MsPerBeat`. Each lasts
/// until the next; the last, which has none, keeps the length it has.
void TimeCountEvents(std::span<const CountEventRec> positions);

/// Times the loaded song at `Song.MsPerBeat`.
void ComputeNoteTimes();

/// Moves the loaded song by `Transpose`: key, notes, syllables, labels, bands, chords and cue pitches.
void TransposeSong();

}  // namespace sonavo
