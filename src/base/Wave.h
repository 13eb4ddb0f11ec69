/// Sampled sound in memory, and the RIFF/WAVE format.
#pragma once

#include <cstdint>
#include <span>
#include <variant>
#include <vector>

#include "base/Bytes.h"
#include "base/Units.h"

namespace sonavo {

struct PcmRec {
    std::vector<int16_t> Samples;  ///< Interleaved when there are two channels.
    int Rate = sampleRate;
    int Channels = 1;
};

enum class WaveFaultEnum { notRiff, notWave, truncated, noFormat, notPcm, badChannels, badRate, badSampleSize, noData };

/// Reads PCM of 8 or 16 bits, mono or stereo; other chunks are skipped.
std::variant<PcmRec, WaveFaultEnum> DecodeWave(ByteSpan file);

/// The 44 bytes that precede the samples.
Bytes EncodeWaveHeader(uint32_t dataBytes, int rate = sampleRate, int channels = 1, int bitsPerSample = 16);

Bytes EncodeWave(std::span<const int16_t> samples, int rate = sampleRate, int channels = 1);

}  // namespace sonavo
