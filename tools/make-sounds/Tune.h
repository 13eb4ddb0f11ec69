/// The tune that passes the time while something loads.
#pragma once

#include "audio/Signal.h"

namespace sonavo::tools {

/// "For he's a jolly good fellow" for flute and guitar.
Signal LoadingTune();

}  // namespace sonavo::tools
