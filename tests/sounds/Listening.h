/// Ears that are not our own: a pitch tracker and a speech recogniser.
#pragma once

#include <string>
#include <vector>

#include "audio/Signal.h"
#include "base/Files.h"
#include "frame/SoundEnum.h"

namespace sonavo::tools {

Signal ReadBankSound(SoundEnum sound);

/// The furthest that the pitch strays from `pitch` between the two times, in cents.
double WorstCents(const Signal& signal, int pitch, double fromSeconds, double toSeconds);

/// The words heard, in lower case, when the clips follow one another. `vocabulary` holds dictionary lines such as
/// "fa F AA"; without one, any English is heard.
std::vector<std::string> Recognize(const std::vector<Signal>& clips, const std::vector<std::string>& vocabulary = {});

}  // namespace sonavo::tools
