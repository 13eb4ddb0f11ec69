/// What can be worked out only when the whole of a notation text has been read.
#pragma once

#include <span>

#include "content/notation/AbcSong.h"

namespace sonavo {

/// Marks the ties, the beams of sixteenths and the tuplets, and gives each element its position. The end entry is last.
void FinishElements(std::span<NoteRec> elements);

/// Finds the anacrusis and lays the counting positions over the song, four to a beat. Throws FormatError.
void CountSong(AbcSongRec& song);

}  // namespace sonavo
