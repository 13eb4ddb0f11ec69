/// The layers that print the visible notes of the song. `note` is the melody cursor: the next note to be played.
#pragma once

#include "engine/ScoreInForce.h"
#include "engine/Song.h"
#include "engine/View.h"
#include "scoreview/NoteState.h"

namespace sonavo {

/// Heads, rests and ledger lines. They follow the note that is being judged, not the melody cursor.
void DrawNoteHeads(const ViewRec& view, const ScoreRec& score, InkEnum ink = InkEnum::live);

/// How the note at that index joins a beam. A beam joins the notes of its group from the first to the last; the rests
/// before and after them stand apart, and a note that is left alone keeps its flags.
BeamStateEnum DrawnBeamState(const ScoreRec& score, int index);

/// Beams, the stems that reach up to them, and tuplet digits, in the colours of their heads.
void DrawBeamsAndStems(const ViewRec& view, const ScoreRec& score, InkEnum ink = InkEnum::live);

void DrawAccidentals(const ViewRec& view, const ScoreRec& score, int note, InkEnum ink = InkEnum::live);
void DrawDecorations(const ViewRec& view, const ScoreRec& score, int note, InkEnum ink = InkEnum::live);
void DrawSlurs(const ViewRec& view, const ScoreRec& score, int note, InkEnum ink = InkEnum::live);
void DrawBarLines(const ViewRec& view, const ScoreRec& score, int note);

/// The five layers from the heads to the slurs.
void DrawNotes(const ViewRec& view, const ScoreRec& score, int note, InkEnum ink = InkEnum::live);

}  // namespace sonavo
