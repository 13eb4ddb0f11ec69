/// Timed notes in, a MIDI file out.
#pragma once

#include <span>

#include "base/Bytes.h"

namespace sonavo::tools {

constexpr int midiTicksPerQuarter = 96;

struct MidiNoteRec {
    int Channel;
    int Key;
    int Velocity;
    int StartTick;
    int EndTick;
};

/// `programs` has the General MIDI instruments of the channels from 0 up. These and the drums are at full volume.
Bytes EncodeNotes(std::span<const MidiNoteRec> notes, std::span<const int> programs, int beatsPerMinute);

}  // namespace sonavo::tools
