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

/// In bytes. The longest WAV file that the program makes is an accompaniment's rendering: the count-off of the slowest
/// and widest bar that an import writes (32 whole notes at 10 quarters a minute, 768 s) and a take's 300 s, in 16-bit
/// mono at 44.1 kHz, 94 MB. A recording in a favourite's folder plays beside the same take, and this leaves room for
/// one of CD quality (stereo, 176 kB/s) as long.
constexpr std::uintmax_t largestWaveFile = 256 << 20;

/// Reads PCM of 8 or 16 bits, mono or stereo; other chunks are skipped.
std::variant<PcmRec, WaveFaultEnum> DecodeWave(ByteSpan file);

/// In bytes, of the header that EncodeWaveHeader writes before the samples.
constexpr std::uintmax_t waveHeaderBytes = 44;

/// The waveHeaderBytes that precede the samples.
Bytes EncodeWaveHeader(uint32_t dataBytes, int rate = sampleRate, int channels = 1, int bitsPerSample = 16);

Bytes EncodeWave(std::span<const int16_t> samples, int rate = sampleRate, int channels = 1);

}  // namespace sonavo
