#include "content/import/Quantizer.h"

#include <cmath>

#include "base/Rounding.h"

namespace sonavo {
namespace {

/// The number of the bar's grid slots, counted on beyond its end, whose middle the note covers.
int CountSoundingParts(const MidiNoteRec& note, double barStart, double part) {
    const auto slotsBefore = [&](int64_t time) { return Trunc(std::ceil((time - barStart) / part - 0.5)); };
    const int slots = slotsBefore(note.End) - slotsBefore(note.Start);
    return slots == 0 && note.End - note.Start > part / 2 ? 1 : slots;
}

}  // namespace

std::vector<GridNoteRec> QuantizeTrack(std::span<const MidiNoteRec> notes, double ticksPerPart, int barParts) {
    std::vector<GridNoteRec> grid;
    const double bar = barParts * ticksPerPart;
    const double margin = ticksPerPart / 5;
    for (double barStart = 0; grid.size() < notes.size(); barStart += bar) {
        // A player's bar begins with a note that comes close to the bar line.
        const auto firstStart = static_cast<double>(notes[grid.size()].Start);
        if (std::abs(firstStart - barStart) < margin) barStart = firstStart;
        const double barEnd = barStart + bar - ticksPerPart / 2 - margin;
        for (std::size_t index = grid.size(); index < notes.size() && notes[index].Start < barEnd; ++index) {
            const MidiNoteRec& note = notes[index];
            const int64_t nextStart = index + 1 < notes.size() ? notes[index + 1].Start : note.End;
            const int start = Nearest(note.Start / ticksPerPart);
            grid.push_back({.Played = note,
                            .Gap = nextStart - note.Start,
                            .QStart = start,
                            .Len = Nearest(nextStart / ticksPerPart) - start,
                            .Sounding = CountSoundingParts(note, barStart, ticksPerPart)});
        }
    }
    return grid;
}

}  // namespace sonavo
