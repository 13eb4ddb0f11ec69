/// Purrin's speaking voice.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "audio/Signal.h"

namespace sonavo::tools {

/// Faster than this, speech no longer sounds unhurried.
constexpr double fastestSpeechRate = 1.2;

struct SpeechRec {
    std::string Text;  ///< plain ASCII English
    double Rate = 1;   ///< at most `fastestSpeechRate`; rounded to hundredths
};

/// Speaks the lines, trimmed and at `speechLoudness`. Give many lines to one call: it shares them among the cores.
/// What was spoken is kept in the folder named by SONAVO_VOICE_CACHE, or else in the build folder, and used again.
std::vector<Signal> Speak(std::span<const SpeechRec> lines);

}  // namespace sonavo::tools
