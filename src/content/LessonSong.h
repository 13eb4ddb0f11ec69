/// Fills the current song's tables from a lesson's three texts. Neither window nor sound is needed.
#pragma once

#include <cstdint>
#include <optional>

#include "frame/Globals.h"

namespace sonavo {

/// In bytes, of each of a lesson's texts. The bundle's have at most 2 kB, and an import's, of at most 5010 notes with
/// their words, a small part of this; the import refuses a song whose texts would be larger.
constexpr std::uintmax_t largestLessonText = 4 << 20;

/// Reads the lesson for a voice range and arranges its random parts anew. The lesson's standard options should be in
/// force. A text outside its format is a fatal stop.
void LoadLessonSong(int lesson, TessituraEnum tessitura = CurrentUser.CurrentTessitura);

/// As LoadLessonSong, but a text outside its format is no stop: empty once loaded, or the number that LoadLessonSong
/// would stop with, and then the song's records are half built.
[[nodiscard]] std::optional<int> TryLoadLessonSong(int lesson, TessituraEnum tessitura);

}  // namespace sonavo
