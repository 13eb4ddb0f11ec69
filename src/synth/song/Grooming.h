/// Makes the events of a file ready to play.
#pragma once

#include <optional>

#include "synth/song/MidiReader.h"

namespace sonavo::synth {

/// Marks the beats, fits all ports into 32 channels, counts time in output frames from the first note, and closes the
/// list with evEndOfEvents. Empty when the song lasts more than an hour.
std::optional<Events> GroomEventList(TickSongRec song);

}  // namespace sonavo::synth
