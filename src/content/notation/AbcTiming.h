/// What can be worked out only when the whole of a notation text has been read.
#pragma once

#include <span>
#include <vector>

#include "content/notation/AbcSong.h"

namespace sonavo {

/// Marks the ties, the beams of sixteenths and the tuplets, and gives each element its position. The end entry is last.
void FinishElements(std::span<NoteRec> elements);

/// What the counting follows: the meter's beat, and what the first bar lacks.
struct CountingMeterRec {
    int MeterNumerator = 4;
    int MeterDenominator = 4;
    int Anacrusis = 0;
};

/// Lays the counting positions over the elements, four to a beat, and gives each element its `CountIndex` and, unless
/// it continues a tie, its `CountSyllable`. An element that starts between two positions is counted at the later one.
/// An end entry is counted only when it is among the elements. Tuplets are counted as triplets. Throws FormatError when
/// the positions would not fit the song's table.
std::vector<CountEventRec> CountElements(std::span<NoteRec> elements, const CountingMeterRec& meter);

/// Finds the anacrusis and lays the counting positions over the song, its end entry included. Throws FormatError.
void CountSong(AbcSongRec& song);

}  // namespace sonavo
