/// The notes and words of a MIDI file, track by track. Times are the file's ticks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/MidiFile.h"

namespace sonavo {

/// The notation is written on a grid of sixteenth notes, which the converter calls parts.
constexpr int partsPerQuarter = 4;

struct MidiNoteRec {
    int Pitch = 0;
    int Velocity = 0;
    int64_t Start = 0;
    int64_t End = 0;

    bool SoundsAt(int64_t time) const { return time >= Start && time < End; }
};

/// A syllable of a karaoke text or of a lyric event.
struct MidiTextItemRec {
    std::string Text;
    int64_t Time = 0;
    bool JoinsPrevious = false;
    bool Karaoke = false;
};

/// A track, or a channel of a file that has but one track.
struct MidiTrackEntryRec {
    std::string Name;
    std::vector<MidiNoteRec> Notes;
    std::vector<MidiTextItemRec> Texts;
    bool HasTextEvents = false;
    bool HasLyricEvents = false;
    bool Drum = false;
    /// Of the end-of-track event; 0 without one.
    int64_t EndTime = 0;
};

struct MidiMeterRec {
    int Numerator = 4;
    int Denominator = 4;

    int BarParts() const { return Numerator * 4 * partsPerQuarter / Denominator; }
};

struct MidiSongRec {
    std::vector<MidiTrackEntryRec> Entries;
    /// Ticks in a quarter note.
    int Division = 0;
    /// Of the file's latest event.
    int64_t EndTime = 0;
    /// Microseconds in a quarter note.
    std::optional<int> FirstTempo;
    /// The bars are laid out in the first meter; the header names the last.
    std::optional<MidiMeterRec> FirstMeter;
    MidiMeterRec LastMeter;
    /// Negative for flats.
    int Sharps = 0;
    std::string Notice;

    double TicksPerPart() const { return static_cast<double>(Division) / partsPerQuarter; }
};

MidiSongRec CollectMidiSong(const MidiFileRec& midi);

}  // namespace sonavo
