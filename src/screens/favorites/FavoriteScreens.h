/// The screen that imports a MIDI file as a favourite song, and the one that an empty favourite leads to.
#pragma once

namespace sonavo {

void EnterImport();
void DisplayImport();

void EnterFavoriteInfo();
void DisplayFavoriteInfo();

}  // namespace sonavo
