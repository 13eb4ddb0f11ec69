/// The screen that imports a MIDI file as a favourite song, and the one that an empty favourite leads to.
#pragma once

namespace sonavo {

/// The settings and the captions that the import screen keeps from visit to visit, as the program starts with them.
void ResetImport();
void EnterImport();
void DisplayImport();

void EnterFavoriteInfo();
void DisplayFavoriteInfo();

}  // namespace sonavo
