#include "base/ImageArchive.h"

#include <zlib.h>

#include <charconv>
#include <string>

namespace sonavo {
namespace {

constexpr std::size_t lengthDigits = 8;

}  // namespace

Bytes EncodeImageEntry(ByteSpan rgba) {
    uLongf packedSize = compressBound(rgba.size());
    Bytes packed(packedSize);
    compress(packed.data(), &packedSize, rgba.data(), rgba.size());
    const std::string length = std::to_string(packedSize);
    ByteWriter entry;
    entry.Text(std::string(lengthDigits - length.size(), '0') + length);
    entry.Append(ByteSpan(packed).first(packedSize));
    return entry.Finish();
}

std::variant<Bytes, ImageFaultEnum> ReadImageEntry(ByteReader& archive, int width, int height) {
    const std::string_view digits = archive.Text(lengthDigits);
    if (archive.Failed()) return ImageFaultEnum::noLength;
    std::size_t length = 0;
    const char* const digitsEnd = digits.data() + digits.size();
    if (std::from_chars(digits.data(), digitsEnd, length).ptr != digitsEnd) return ImageFaultEnum::badLength;
    const ByteSpan packed = archive.Take(length);
    if (archive.Failed()) return ImageFaultEnum::truncated;

    Bytes rgba(bytesPerPixel * width * height);
    uLongf size = rgba.size();
    const int result = uncompress(rgba.data(), &size, packed.data(), packed.size());
    if (result == Z_BUF_ERROR || (result == Z_OK && size != rgba.size())) return ImageFaultEnum::wrongSize;
    if (result != Z_OK) return ImageFaultEnum::badData;
    return rgba;
}

}  // namespace sonavo
