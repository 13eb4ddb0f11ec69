/// A singer and a clapper for the microphone. They read the song in memory and follow the program's time line:
///
///     scripted::RoomSound = Singer();
#pragma once

#include <functional>

#include "engine/PerfectTake.h"

namespace sonavo {

/// The sound in the room at a time in milliseconds, in sample units.
using SoundFunction = std::function<double(double timeMs)>;

struct MannerRec {
    double CentsOff = 0;
    double LateMs = 0;
    /// Whether the note with this index is left out.
    std::function<bool(int note)> Omits;
};

/// Holds every note for its full length, as loud as its dynamic asks, and keeps the rests.
SoundFunction Singer(MannerRec manner = {});

/// Claps where a note starts, as loud as its dynamic asks.
SoundFunction Clapper(MannerRec manner = {});

}  // namespace sonavo
