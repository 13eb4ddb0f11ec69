/// The instruments that are computed directly. Notes start at once, are exactly in tune and fade within their length.
#pragma once

#include "audio/Signal.h"
#include "frame/SoundEnum.h"

namespace sonavo::tools {

/// These three have `speechLoudness`.
Signal FluteNote(int pitch, double seconds);
Signal ShortFluteNote(int pitch, double seconds);  ///< a short pipe: purer than the flute, and sharply tongued
Signal SineNote(int pitch, double seconds);

Signal GuitarNote(int pitch, double seconds);

/// One downward strum of a chord of the sound bank.
Signal GuitarChord(SoundEnum chord, double seconds);

/// The wood block of `countNumClick`, `countAndClick` or `countQuarterClick`.
Signal Click(SoundEnum click);

/// A drop falling into water.
Signal WaterDrop();

}  // namespace sonavo::tools
