/// Merges the tracks of a MIDI file into one list of events, timed in ticks.
#pragma once

#include <optional>

#include "base/Bytes.h"
#include "synth/song/Events.h"

namespace sonavo::synth {

struct TickSongRec {
    /// Channels count on through the ports, up to 255. Events of one tick keep the order of the file.
    Events List;
    int TicksPerQuarter = 0;
};

/// Takes a Standard MIDI File, also inside a RIFF or MacBinary wrapper; a damaged track gives what precedes the damage.
/// Empty when there is no usable header.
std::optional<TickSongRec> ReadMidiFile(ByteSpan file);

}  // namespace sonavo::synth
