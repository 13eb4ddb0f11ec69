/// Decodes whole Ogg Vorbis clips.
#pragma once

#include <cstdint>
#include <optional>

#include "base/Wave.h"

namespace sonavo {

/// In bytes. The longest clips are the lessons' samples, of at most 0.6 MB; the loading tune and the narration's clips
/// are shorter.
constexpr std::uintmax_t largestOggClip = 16 << 20;

/// Empty unless the file is a complete, undamaged mono or stereo stream.
std::optional<PcmRec> DecodeOgg(ByteSpan file);

}  // namespace sonavo
