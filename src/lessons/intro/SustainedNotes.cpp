#include "lessons/intro/SustainedNotes.h"

#include <algorithm>
#include <numeric>

namespace sonavo {
namespace {

/// The detector's status codes lie below it.
constexpr double lowestFrequency = 50;

/// For how many ticks the first frequency is held.
int HeldTicks(std::span<const double> frequencies) {
    const double first = frequencies.front();
    const auto end = std::ranges::find_if_not(frequencies, [first](double frequency) {
        return frequency > lowestFrequency && frequency > 0.9 * first && frequency < 1.1 * first;
    });
    return static_cast<int>(end - frequencies.begin());
}

double Mean(std::span<const double> values) { return std::reduce(values.begin(), values.end()) / values.size(); }

}  // namespace

std::optional<SustainedNoteRec> FindLongestSustainedPitch(std::span<const double> frequencies) {
    constexpr int tooShort = 5;
    std::optional<SustainedNoteRec> longest;
    for (int tick = 0; tick < std::ssize(frequencies); ++tick) {
        const int held = HeldTicks(frequencies.subspan(tick));
        if (held > (longest ? longest->Ticks : tooShort)) longest = {tick, held, Mean(frequencies.subspan(tick, held))};
    }
    return longest;
}

std::optional<PitchRangeRec> FindPitchRange(std::span<const double> frequencies) {
    constexpr int tooShort = 3;
    std::optional<PitchRangeRec> range;
    for (; std::ssize(frequencies) > tooShort; frequencies = frequencies.subspan(1)) {
        if (HeldTicks(frequencies.first(tooShort + 1)) <= tooShort) continue;
        const double frequency = Mean(frequencies.first(tooShort));
        if (!range) range = {frequency, frequency};
        range = {std::min(range->Low, frequency), std::max(range->High, frequency)};
    }
    return range;
}

}  // namespace sonavo
