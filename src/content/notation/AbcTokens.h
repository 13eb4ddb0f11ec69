/// The lines and symbols of the lesson notation, a subset of ABC with some rules of its own.
#pragma once

#include <optional>
#include <string_view>

#include "content/notation/TextScanner.h"
#include "engine/Song.h"

namespace sonavo {

enum class AbcLineEnum { comment, field, body };

struct AbcLineRec {
    AbcLineEnum Kind = AbcLineEnum::body;
    /// Blanks stood before the line or after a field's colon. Like all blanks, they end a beam.
    bool Spaced = false;
    char Field = ' ';
    /// The field's value, or the body.
    std::string_view Text;
};

AbcLineRec ClassifyAbcLine(std::string_view logicalLine);

/// A note or rest as it is written, before key, unit length and voice range have their say.
struct WrittenNoteRec {
    char Decoration = ' ';
    char Accidental = ' ';
    /// `restLetter` for a rest; blank when a decoration or accidental stands before no letter.
    char Letter = ' ';
    /// 0 from middle C up.
    int Octave = 0;
    int Multiplier = 1;
    int Divisor = 1;
    /// '<', '>' or blank.
    char BrokenRhythm = ' ';
    bool Tied = false;
};

enum class AbcTokenEnum { space, note, chordName, tuplet, slurStart, slurEnd, bar };

struct AbcTokenRec {
    AbcTokenEnum Kind = AbcTokenEnum::space;
    /// The chord's name or the bar's symbols.
    std::string_view Text;
    WrittenNoteRec Note;
    BarLineEnum Bar = barNone;
    int TupletCount = 0;
};

/// The next symbol of a body line; characters without a meaning are passed over. Empty at the line's end.
std::optional<AbcTokenRec> NextAbcToken(TextScanner& body);

}  // namespace sonavo
