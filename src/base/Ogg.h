/// Decodes whole Ogg Vorbis clips.
#pragma once

#include <optional>

#include "base/Wave.h"

namespace sonavo {

/// Empty unless the file is a complete, undamaged mono or stereo stream.
std::optional<PcmRec> DecodeOgg(ByteSpan file);

}  // namespace sonavo
