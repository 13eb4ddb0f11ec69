/// Turns one track of a MIDI file into a lesson's notation text.
#pragma once

#include <string>

#include "base/Bytes.h"

namespace sonavo {

constexpr int automaticMelodyTrack = -1;

/// `upBeat` is the length of an incomplete first bar in sixteenths. `melodyTrack` counts from 0: the tracks or, in a
/// file of one track, the channels in the order of their first use. Throws ImportProblemEnum.
std::string ConvertMidiToAbc(ByteSpan midiFile, int upBeat, int melodyTrack);

}  // namespace sonavo
