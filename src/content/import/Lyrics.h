/// Puts the words of an imported song under its written notes.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/import/VoiceWriter.h"

namespace sonavo {

/// For each piece, its syllables as a "w:" line spells them, followed by the "-" or blank that parts them from the
/// next. Empty for a piece without any.
std::vector<std::string> PlaceSyllables(std::span<const VoicePieceRec> pieces, std::span<const MidiTextItemRec> items,
                                        double ticksPerPart);

/// A text from the file with nothing in it that could end its line or continue it, and no blanks around it.
std::string BlankLineBreaks(std::string_view text);

}  // namespace sonavo
