/// Fills the current song's tables from a lesson's three texts. Neither window nor sound is needed.
#pragma once

#include "frame/Globals.h"

namespace sonavo {

/// Reads the lesson for a voice range and arranges its random parts anew. The lesson's standard options should be in
/// force. A text outside its format is a fatal stop.
void LoadLessonSong(int lesson, TessituraEnum tessitura = CurrentUser.CurrentTessitura);

}  // namespace sonavo
