/// Puts a song before the score view without a lesson folder, and sings it without a microphone.
#pragma once

#include <functional>
#include <string_view>

#include "frame/Globals.h"

namespace sonavo {

/// Loads the notation as one part and rewinds to its start. Pictures must have been loaded before anything is drawn.
void ShowSong(std::string_view melody, std::string_view chords = "z", TessituraEnum tessitura = TessituraEnum::high,
              double speedFactor = 1);

/// How many cents the singer is off at a time.
using Intonation = std::function<double(int timeMs)>;

/// Goes on with the take until that time, with a singer who follows the notes.
void SingUntil(
    int timeMs, const Intonation& centsOff = [](int) { return 0; });

/// Everything that the score view draws, from the built resources.
void LoadScorePictures();

}  // namespace sonavo
