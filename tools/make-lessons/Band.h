/// Arranges a melody's chords for bass, harmony and percussion.
#pragma once

#include "base/Bytes.h"
#include "content/notation/AbcSong.h"
#include "make-lessons/Styles.h"

namespace sonavo::tools {

/// A MIDI file that begins and ends with the melody. Where there is no chord, only the drums play.
Bytes ArrangeAccompaniment(const AbcSongRec& melody, const StyleRec& style);

}  // namespace sonavo::tools
