/// The rows of text that run along with the notes. `note` and `chord` are the schedulers' cursors.
#pragma once

#include "engine/ScoreInForce.h"
#include "engine/View.h"
#include "scoreview/NoteState.h"

namespace sonavo {

void DrawChordSymbols(const ViewRec& view, const ScoreRec& score, int chord);

/// The accent above each chord that has a dynamic.
void DrawChordMarks(const ViewRec& view, const ScoreRec& score, int chord);

void DrawLyrics(const ViewRec& view, const ScoreRec& score, int note, InkEnum ink = InkEnum::live);

/// While `ShowCountingHints` is on: every beat, and the syllables between the beats on which a note starts.
void DrawCountingSyllables(const ViewRec& view, const ScoreRec& score);

void DrawNoteLabels(const ViewRec& view, const ScoreRec& score, int note, InkEnum ink = InkEnum::live);

}  // namespace sonavo
