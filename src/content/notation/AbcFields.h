/// The header fields and lyric lines of the lesson notation.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/notation/AbcSong.h"

namespace sonavo {

/// What the fields read so far have set. Each holds from its own line on.
struct AbcFieldsRec {
    AbcHeaderRec Header;
    /// Alters the notes. It differs from the header's key only after a "K:" with an unknown name.
    KeyEnum Signature = keyC;
    /// A note without a length lasts this fraction of a whole note.
    int UnitDenominator = 1;
};

/// Fields without a meaning are ignored.
void ReadAbcField(char field, std::string_view value, AbcFieldsRec& fields);

/// One text for each note of a "w:" line: a syllable, "_" while one is held, or a blank for none.
std::vector<std::string> SplitSyllables(std::string_view lyricLine);

}  // namespace sonavo
