/// Lets a part be sung again by writing it into the song a second time.
#pragma once

namespace sonavo {

/// Inserts a copy of the part after it, with its notes, chords and counting positions, and moves the rest of the song
/// on. False, with nothing changed, when a table has no room for it.
bool RepeatExercisePart(int part);

}  // namespace sonavo
