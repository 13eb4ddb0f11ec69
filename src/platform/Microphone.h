/// The default sound input: mono, 16 bits, at the program's sample rate.
#pragma once

#include <cstdint>
#include <span>

namespace sonavo {

/// Opens the device afresh, empty and not yet recording. False when there is none.
bool OpenMicrophone(int ringSamples);
void StartMicrophone();
void StopMicrophone();

/// Recorded and not yet read.
int MicrophoneSamplesWaiting();
/// Fills the block; at least that many samples must be waiting.
void ReadMicrophone(std::span<int16_t> block);

}  // namespace sonavo
