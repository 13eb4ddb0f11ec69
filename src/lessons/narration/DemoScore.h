/// The parts that the narrated lessons compose their pictures of the score from.
#pragma once

#include <span>

#include "platform/Geometry.h"

namespace sonavo {

/// The staves with their clefs and signatures.
void DrawEmptyStaves();

/// The line that moves with `FrameClock.CaptureClockMs`, and the count curve above it.
void DrawNowBar();

/// A ruler of two seconds from the first note, or moved by `offset`, with a bar for the time that has passed.
void DrawTwoSecondScale(int elapsedMs, Point offset = {});

/// Says so while the frames are a block or more behind the microphone.
void DrawSlownessNotice();

/// Red arrows that span the stretches between neighbouring edges.
void DrawSpanArrows(std::span<const int> edges, int y);

/// The arrows under the staves, and "Measure" over each of them.
void DrawMeasureArrows(std::span<const int> edges, std::span<const int> labelXs);

}  // namespace sonavo
