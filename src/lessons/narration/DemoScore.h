/// The parts that the narrated lessons compose their pictures of the score from.
#pragma once

#include "platform/Geometry.h"

namespace sonavo {

/// The staves with their clefs and signatures.
void DrawEmptyStaves();

/// The line that moves with `CaptureClockMs`, and the count curve above it.
void DrawNowBar();

/// A ruler of two seconds from the first note, or moved by `offset`, with a bar for the time that has passed.
void DrawTwoSecondScale(int elapsedMs, Point offset = {});

/// Says so while the frames are a block or more behind the microphone.
void DrawSlownessNotice();

}  // namespace sonavo
