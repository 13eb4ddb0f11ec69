/// The software synthesizer: a MIDI file and a SoundFont in, a mono 16-bit WAV file out.
#pragma once

#include "base/Files.h"

namespace sonavo {

/// The program's instrument bank, below its resource folder.
constexpr const char* soundFontName = "Sounds/Instruments.sf2";

enum class RenderResultEnum { done, badMidiFile, badBank, cannotWrite };

/// Names the bank for all renderings to come. The file is first opened when one starts.
void ConfigureSynth(const Path& soundFont);

/// Renders to completion and keeps nothing afterwards; the same input always gives the same bytes. The silence before
/// the first note is cut. Unless the result is `done`, nothing has been written. A bank or a MIDI file that cannot even
/// be opened means a damaged installation, and is a fatal stop.
[[nodiscard]] RenderResultEnum RenderMidiFile(const Path& midiFile, const Path& wavFile);

}  // namespace sonavo
