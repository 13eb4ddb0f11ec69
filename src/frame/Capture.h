/// Blocks from the microphone. They keep coming at tick pace, silent, when the microphone stops delivering.
#pragma once

#include <cstdint>
#include <span>

#include "base/Units.h"

namespace sonavo {

/// Forgets the microphone's state, as before it was first opened. Touches no device.
void ResetCapture();

/// Whether there is a microphone; it is opened and not started.
bool OpenCaptureDevice();

/// Unless capture runs already, reopens the default device and starts it.
void StartCapture();
/// Also returns the frame clock to a fresh grid.
void StopCapture();

/// Recorded and not yet taken.
int CaptureSamplesWaiting();

/// Waits for the next block, a second at most. The caller counts it in FrameClock.CapturedSampleCount.
void ReadCaptureBlock(std::span<int16_t, blockSamples> block);
void DiscardCaptureBlock();

/// Drops all that is waiting, so that the next block begins now.
void DiscardWaitingSamples();

}  // namespace sonavo
