/// Writes quantized notes as one voice of the lesson notation. Of notes that overlap, the highest is written.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/import/Quantizer.h"

namespace sonavo {

/// One written note or rest.
struct VoicePieceRec {
    /// With the marks, the bar line and the blanks that go with it.
    std::string Text;
    bool Rest = false;
    /// The note that is first heard here: a place for a syllable.
    std::optional<MidiNoteRec> Onset;
    /// Four bars are full.
    bool EndsLine = false;
    /// The next piece is of the same triplet or dotted pair, and must stay on the line.
    bool Bound = false;
};

/// `upBeat` is the length of an incomplete first bar in parts, or 0.
std::vector<VoicePieceRec> WriteAbcMelodyTrack(std::vector<GridNoteRec> notes, int barParts, int upBeat, int sharps);

}  // namespace sonavo
