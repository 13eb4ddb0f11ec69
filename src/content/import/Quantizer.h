/// Fits the notes of a track to the grid of sixteenth notes.
#pragma once

#include <span>
#include <vector>

#include "content/import/MidiSong.h"

namespace sonavo {

struct GridNoteRec {
    MidiNoteRec Played;
    /// Ticks to the next note's start; for the last note, to its own end.
    int64_t Gap = 0;
    /// In parts: the note's start, the way to the next note's, and how long it sounds (0 when too short to write).
    int QStart = 0;
    int Len = 0;
    int Sounding = 0;
};

std::vector<GridNoteRec> QuantizeTrack(std::span<const MidiNoteRec> notes, double ticksPerPart, int barParts);

}  // namespace sonavo
