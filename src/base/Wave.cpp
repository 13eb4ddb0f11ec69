#include "base/Wave.h"

#include <optional>
#include <string_view>

namespace sonavo {
namespace {

constexpr uint16_t pcmEncoding = 1;
constexpr uint32_t highestRate = 384000;

struct RiffChunkRec {
    std::string_view Id;
    ByteSpan Body;
};

/// The next chunk, its padding skipped. Empty at the end, and when the chunk is cut short (the reader then has failed).
std::optional<RiffChunkRec> ReadRiffChunk(ByteReader& reader) {
    if (reader.AtEnd()) return std::nullopt;
    const std::string_view id = reader.Text(4);
    const ByteSpan body = reader.Take(reader.Little<uint32_t>());
    if (reader.Failed()) return std::nullopt;
    if (body.size() % 2 == 1 && !reader.AtEnd()) reader.Skip(1);
    return RiffChunkRec{id, body};
}

std::vector<int16_t> WidenSamples(ByteSpan bytes) {
    std::vector<int16_t> samples(bytes.size());
    std::ranges::transform(bytes, samples.begin(), [](uint8_t byte) { return (byte - 128) * 256; });
    return samples;
}

std::variant<PcmRec, WaveFaultEnum> DecodeData(ByteSpan formatChunk, ByteSpan data) {
    ByteReader format(formatChunk);
    const auto encoding = format.Little<uint16_t>();
    const auto channels = format.Little<uint16_t>();
    const auto rate = format.Little<uint32_t>();
    format.Skip(6);  // bytes a second and bytes a frame follow from the rest
    const auto bits = format.Little<uint16_t>();
    if (format.Failed()) return WaveFaultEnum::noFormat;
    if (encoding != pcmEncoding) return WaveFaultEnum::notPcm;
    if (channels != 1 && channels != 2) return WaveFaultEnum::badChannels;
    if (rate == 0 || rate > highestRate) return WaveFaultEnum::badRate;
    if (bits != 8 && bits != 16) return WaveFaultEnum::badSampleSize;
    PcmRec pcm{bits == 8 ? WidenSamples(data) : DecodeSamples(data), static_cast<int>(rate), channels};
    pcm.Samples.resize(pcm.Samples.size() / channels * channels);
    return pcm;
}

}  // namespace

std::variant<PcmRec, WaveFaultEnum> DecodeWave(ByteSpan file) {
    ByteReader reader(file);
    if (reader.Text(4) != "RIFF") return WaveFaultEnum::notRiff;
    reader.Skip(4);
    if (reader.Text(4) != "WAVE") return WaveFaultEnum::notWave;
    ByteSpan format;
    while (const auto chunk = ReadRiffChunk(reader)) {
        if (chunk->Id == "fmt ") format = chunk->Body;
        if (chunk->Id == "data") return DecodeData(format, chunk->Body);
    }
    return reader.Failed() ? WaveFaultEnum::truncated : WaveFaultEnum::noData;
}

Bytes EncodeWaveHeader(uint32_t dataBytes, int rate, int channels, int bitsPerSample) {
    constexpr uint32_t formatBytes = 16;
    constexpr uint32_t headerBytesAfterSize = 36;
    const int frameBytes = channels * bitsPerSample / 8;
    ByteWriter header;
    header.Text("RIFF");
    header.Little<uint32_t>(headerBytesAfterSize + dataBytes);
    header.Text("WAVEfmt ");
    header.Little<uint32_t>(formatBytes);
    header.Little<uint16_t>(pcmEncoding);
    header.Little<uint16_t>(channels);
    header.Little<uint32_t>(rate);
    header.Little<uint32_t>(rate * frameBytes);
    header.Little<uint16_t>(frameBytes);
    header.Little<uint16_t>(bitsPerSample);
    header.Text("data");
    header.Little<uint32_t>(dataBytes);
    return header.Finish();
}

Bytes EncodeWave(std::span<const int16_t> samples, int rate, int channels) {
    ByteWriter file;
    file.Append(EncodeWaveHeader(static_cast<uint32_t>(samples.size_bytes()), rate, channels));
    file.Samples(samples);
    return file.Finish();
}

}  // namespace sonavo
