/// A notation text as it has been read: its header, its elements and its counting positions.
#pragma once

#include <string>
#include <vector>

#include "engine/Song.h"

namespace sonavo {

constexpr int wholeNoteLength = 4 * quarterNoteLength;

/// Why a notation text is refused.
enum AbcStopEnum {
    stopAbcCannotOpen = 3503,
    stopAbcNoElements = 3504,
    stopAbcLineTooLong = 3505,
    stopAbcSongTooLong = 3506,
    stopAbcBadUnitLength = 3507,
    stopAbcBadMeter = 3508,
};

struct AbcHeaderRec {
    KeyEnum Key = keyC;
    bool Minor = false;
    int MeterNumerator = 4;
    int MeterDenominator = 4;
    int Tempo = 0;
    std::string Title;
    std::string Composer;
    std::string Source;
};

struct AbcSongRec {
    AbcHeaderRec Header;
    /// The notes and rests, then the end entry. They have positions, but no times, bands or labels yet.
    std::vector<NoteRec> Elements;
    /// What an incomplete first bar lacks.
    int Anacrusis = 0;
    std::vector<CountEventRec> CountEvents;

    int ElementCount() const { return static_cast<int>(Elements.size()) - 1; }
};

}  // namespace sonavo
