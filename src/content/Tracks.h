/// Turns what the notation reader found into the current song's timed notes, chords and counting positions.
#pragma once

#include "content/notation/AbcSong.h"

namespace sonavo {

/// The song's header, `Song.MsPerBeat` and the key's spelling must be in force.
void BuildNoteTrack(const AbcSongRec& melody);

/// Follows BuildNoteTrack, since the last chord lasts to the melody's end.
void BuildChordTrack(const AbcSongRec& chords);

/// The first lessons show a fixed row of notes. It changes what the staff shows and when, not what is sung.
void SetBuiltInLessonNotes(int lesson, int octavesDown);

}  // namespace sonavo
