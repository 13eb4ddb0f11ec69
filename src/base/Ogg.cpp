#include "base/Ogg.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <memory>

namespace sonavo {
namespace {

std::size_t ReadFromMemory(void* target, std::size_t size, std::size_t count, void* source) {
    const ByteSpan taken = static_cast<ByteReader*>(source)->Take(size * count);
    std::ranges::copy(taken, static_cast<uint8_t*>(target));
    return taken.size() / size;
}

}  // namespace

std::optional<PcmRec> DecodeOgg(ByteSpan file) {
    ByteReader reader(file);
    OggVorbis_File stream;
    if (ov_open_callbacks(&reader, &stream, nullptr, 0, {.read_func = ReadFromMemory}) != 0) return std::nullopt;
    const std::unique_ptr<OggVorbis_File, decltype(&ov_clear)> closer(&stream, ov_clear);
    PcmRec pcm{.Rate = static_cast<int>(ov_info(&stream, -1)->rate), .Channels = ov_info(&stream, -1)->channels};
    if (pcm.Channels > 2) return std::nullopt;

    constexpr int bigEndian = std::endian::native == std::endian::big;
    constexpr int isSigned = 1;
    std::array<int16_t, 4096> chunk;
    long bytes = 0;
    while ((bytes = ov_read(&stream, reinterpret_cast<char*>(chunk.data()), sizeof chunk, bigEndian, sizeof(int16_t),
                            isSigned, nullptr)) > 0) {
        pcm.Samples.insert(pcm.Samples.end(), chunk.begin(), chunk.begin() + bytes / 2);
    }
    // The library takes a file that was cut short for a shorter sound; only the closing page tells them apart.
    if (bytes < 0 || !ogg_stream_eos(&stream.os)) return std::nullopt;
    return pcm;
}

}  // namespace sonavo
