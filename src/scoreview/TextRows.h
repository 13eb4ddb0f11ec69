/// The rows of text that run along with the notes. `note` and `chord` are the schedulers' cursors.
#pragma once

#include "scoreview/NoteState.h"

namespace sonavo {

void DrawChordSymbols(int chord);

/// The accent above each chord that has a dynamic.
void DrawChordMarks(int chord);

void DrawLyrics(int note, InkEnum ink = InkEnum::live);

/// While `ShowCountingHints` is on: every beat, and the syllables between the beats on which a note starts.
void DrawCountingSyllables();

void DrawNoteLabels(int note, InkEnum ink = InkEnum::live);

}  // namespace sonavo
