/// Beams, slurs and ties, marked while a text is read. `read` is the elements so far, the newest last.
#pragma once

#include <span>

#include "engine/Song.h"

namespace sonavo {

/// The newest element continues the open beam group or begins one.
void JoinBeamGroup(std::span<NoteRec> read);

/// Ends the open group, if any, with the newest element. A lone note gets no beam.
void CloseBeamGroup(std::span<NoteRec> read);

void OpenSlur(NoteRec& first);

/// A tie is a slur to the next element; from a note that ends one, it chains the two.
void OpenTie(NoteRec& first);

/// Ends the slur or tie that was opened last with the newest element.
void CloseSlur(std::span<NoteRec> read);

}  // namespace sonavo
