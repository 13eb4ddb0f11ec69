/// Reads a lesson's melody and chord texts. Neither function touches the current song; both throw FormatError.
#pragma once

#include <string_view>

#include "content/notation/AbcSong.h"
#include "frame/Globals.h"

namespace sonavo {

/// Songs are written for the high voice; the others sing them so many octaves lower.
int OctavesBelowWritten(TessituraEnum tessitura);

/// `presets` stand for the header fields that the text lacks, but for the meter's denominator, which is 4.
AbcSongRec ReadAbcMelody(std::string_view text, TessituraEnum tessitura, const AbcHeaderRec& presets = {});

/// The same notation, read for its chord names and their places: it gets no anacrusis and no counting positions.
/// An element without a name strikes the chord named last again.
AbcSongRec ReadAbcChords(std::string_view text);

}  // namespace sonavo
