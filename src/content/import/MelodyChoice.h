/// Guesses which track of a MIDI file is the one to sing, and which holds its words.
#pragma once

#include <span>
#include <vector>

#include "content/import/MidiSong.h"

namespace sonavo {

/// Both point into the song's entries.
struct MelodyChoiceRec {
    /// Null when no line but the drums has notes.
    const MidiTrackEntryRec* Melody = nullptr;
    /// Null unless the words have a track of their own.
    const MidiTrackEntryRec* Words = nullptr;
};

/// The line that a voice can sing and that carries the tune: each line is weighed by what its notes do, by its name
/// and by the file's syllables, and the heaviest is taken (of equal ones the first). Never the drums.
MelodyChoiceRec ChooseMelody(const MidiSongRec& song);

/// A slurred line, with each note that runs a little into the next ended where the next begins, so that it is written
/// one note at a time. Notes that sound together for longer are a chord and stay as they are.
std::vector<MidiNoteRec> EndLegatoNotes(std::span<const MidiNoteRec> notes);

}  // namespace sonavo
