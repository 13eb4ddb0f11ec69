/// Turns a course of spectra and pitches into a voice. Building it from harmonics keeps any pitch exact.
#pragma once

#include <span>

#include "audio/Signal.h"
#include "audio/Syllables.h"

namespace sonavo::tools {

/// What the voice does during one `spectrumStep`.
struct VoiceFrameRec {
    const SpectrumRec* Spectrum = nullptr;  ///< null for silence
    double Hertz = 0;
    double Level = 0;  ///< root mean square
};

/// `formantScale` above 1 gives the voice of a smaller throat.
Signal RenderVoice(std::span<const VoiceFrameRec> frames, double formantScale);

}  // namespace sonavo::tools
