/// The lengths and staff positions in which the narrated lessons write their pieces.
#pragma once

#include "engine/Song.h"

namespace sonavo {

/// In 1/64 of a whole note, as `PieceRec::Lengths` counts.
enum LengthEnum {
    sixteenth = sixteenthNoteLength,
    eighth = 2 * sixteenth,
    quarter = quarterNoteLength,
    dottedQuarter = quarter + eighth,
    half = 2 * quarter,
    dottedHalf = half + quarter,
    whole = 4 * quarter,
};

/// Of a head, as `PieceRec::StaffPositions` counts: 10 a letter, C4 at 180.
enum StaffPosEnum {
    c2 = 40,
    c3 = 110,
    b3 = 170,
    c4 = 180,
    d4 = 190,
    e4 = 200,
    f4 = 210,
    g4 = 220,
    a4 = 230,
    b4 = 240,
    c5 = 250,
};

}  // namespace sonavo
