/// Signals to and from sound files.
#pragma once

#include <span>

#include "audio/Signal.h"
#include "base/Files.h"

namespace sonavo::tools {

/// Writes Ogg Vorbis or WAV, as the extension says, and makes the folder if need be. Refuses a signal that clips.
void WriteSound(const Path& file, std::span<const float> signal, int fileRate = sampleRate);

/// A WAV file of any rate, with its channels mixed.
Signal ReadWaveSignal(const Path& file);

}  // namespace sonavo::tools
