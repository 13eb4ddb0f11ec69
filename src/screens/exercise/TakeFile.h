/// The last take on disk: its samples, 16 bits little-endian, mono at 44100 Hz, with no header.
#pragma once

#include <cstdint>
#include <vector>

#include "base/Files.h"
#include "engine/Take.h"

namespace sonavo {

/// In bytes: what the recording buffer holds, and so the most that the program writes.
constexpr std::uintmax_t largestTakeFile = sizeof(TakeRec::RecordingBuffer);

Path TakeFilePath();

/// Writes the first `Take.TakeSampleCount` samples of `Take.RecordingBuffer`.
void SaveTakeFile();

/// Reads the file back into `Take.RecordingBuffer`, and returns its samples.
std::vector<int16_t> LoadTakeFile();

}  // namespace sonavo
