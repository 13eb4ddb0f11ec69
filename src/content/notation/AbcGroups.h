/// How written notes become the song's records: the head's pitch, beams, slurs and ties. The notation reader marks
/// them while a text is read, and the narrated lessons' pieces are built with the same steps. `read` is the elements
/// so far, the newest last.
#pragma once

#include <span>

#include "engine/Song.h"

namespace sonavo {

/// The head of a letter, "C" to "B" in either case, in the octave so many above middle C's (below, if negative).
int WrittenStaffPos(char letter, int octave);

/// By how many half steps the note sounds above its letter: its accidental, else the key signature. None for a rest.
int WrittenAlteration(const NoteRec& note, KeyEnum signature);

/// Gives a head at `StaffPos` its ledger lines, the staff position of its sounding pitch, and that pitch.
void PlaceHead(NoteRec& note, int alteration);

/// The newest element continues the open beam group or begins one.
void JoinBeamGroup(std::span<NoteRec> read);

/// Ends the open group, if any, with the newest element. A lone note gets no beam.
void CloseBeamGroup(std::span<NoteRec> read);

/// Gives the sixteenths and shorter notes of every beam group their own states. Run once all groups are closed.
void MarkShortBeams(std::span<NoteRec> elements);

void OpenSlur(NoteRec& first);

/// A tie is a slur to the next element; from a note that ends one, it chains the two.
void OpenTie(NoteRec& first);

/// Ends the slur or tie that was opened last with the newest element.
void CloseSlur(std::span<NoteRec> read);

}  // namespace sonavo
