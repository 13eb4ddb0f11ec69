/// Keeps a melody within the pitches that can be heard and judged, whatever octave it is written in.
#pragma once

#include "content/notation/AbcSong.h"

namespace sonavo {

/// An imported melody may be a piccolo's or a bass line. When most of it lies beyond a voice that sings `octavesDown`
/// below the high one, or some of it beyond what the microphone can follow, it is moved there by octaves.
void FitToVoice(AbcSongRec& melody, int octavesDown);

/// Moves each note that has no frequency to the nearest octave where it has one.
void FoldStrayNotes(AbcSongRec& melody);

}  // namespace sonavo
