/// Guesses which track of a MIDI file is the one to sing, and which holds its words.
#pragma once

#include "content/import/MidiSong.h"

namespace sonavo {

/// Both point into the song's entries.
struct MelodyChoiceRec {
    /// Null when the file has no notes.
    const MidiTrackEntryRec* Melody = nullptr;
    /// Null unless the words have a track of their own.
    const MidiTrackEntryRec* Words = nullptr;
};

/// Never drums, a line below the voices or one that is nearly all rests, while another track could be sung.
MelodyChoiceRec ChooseMelody(const MidiSongRec& song);

}  // namespace sonavo
