/// Finds the notes that were held in a take's frequencies, one for each tick.
///
/// A note is held from a tick on for as long as the pitch stays within a tenth of what it was there.
#pragma once

#include <optional>
#include <span>

namespace sonavo {

struct SustainedNoteRec {
    int FirstTick = 0;
    int Ticks = 0;
    double Frequency = 0;  ///< The mean.
};

struct PitchRangeRec {
    double Low = 0;
    double High = 0;
};

/// The longest of those held for more than five ticks; of equal ones the first.
std::optional<SustainedNoteRec> FindLongestSustainedPitch(std::span<const double> frequencies);

/// The extremes among the beginnings of all notes held for more than three ticks.
std::optional<PitchRangeRec> FindPitchRange(std::span<const double> frequencies);

}  // namespace sonavo
