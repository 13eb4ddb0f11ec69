/// Turns what the notation reader found into the current song's timed notes, chords and counting positions. The
/// narrated lessons hand their pieces over in the same form, so that nothing else fills these tables.
#pragma once

#include "content/notation/AbcSong.h"

namespace sonavo {

/// Whether the notes are labelled as `LabelMode` asks. The narrated lessons' pieces show their words alone.
enum class NoteLabelsEnum { byLabelMode, none };

/// The song's header, `Song.MsPerBeat` and the key's spelling must be in force.
void BuildNoteTrack(const AbcSongRec& melody, NoteLabelsEnum labels = NoteLabelsEnum::byLabelMode);

/// Follows BuildNoteTrack, since the last chord lasts to the melody's end. A line of no chords but its end entry
/// leaves the song without harmony.
void BuildChordTrack(const AbcSongRec& chords);

/// The first lessons show a fixed row of notes. It changes what the staff shows and when, not what is sung.
void SetBuiltInLessonNotes(int lesson, int octavesDown);

}  // namespace sonavo
