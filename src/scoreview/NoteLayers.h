/// The layers that print the visible notes of the song. `note` is the melody cursor: the next note to be played.
#pragma once

#include "engine/Song.h"
#include "engine/View.h"
#include "scoreview/NoteState.h"

namespace sonavo {

/// Heads, rests and ledger lines. They follow the note that is being judged, not the melody cursor.
void DrawNoteHeads(const ViewRec& view, InkEnum ink = InkEnum::live);

/// How the note at that index joins a beam. A beam joins the notes of its group from the first to the last; the rests
/// before and after them stand apart, and a note that is left alone keeps its flags.
BeamStateEnum DrawnBeamState(int index);

/// Beams, the stems that reach up to them, and tuplet digits, in the colours of their heads.
void DrawBeamsAndStems(const ViewRec& view, InkEnum ink = InkEnum::live);

void DrawAccidentals(const ViewRec& view, int note, InkEnum ink = InkEnum::live);
void DrawDecorations(const ViewRec& view, int note, InkEnum ink = InkEnum::live);
void DrawSlurs(const ViewRec& view, int note, InkEnum ink = InkEnum::live);
void DrawBarLines(const ViewRec& view, int note);

/// The five layers from the heads to the slurs.
void DrawNotes(const ViewRec& view, int note, InkEnum ink = InkEnum::live);

}  // namespace sonavo
