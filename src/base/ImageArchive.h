/// The format of "images.prod/ImagesN": a magic word, then for each picture an eight-character decimal length and that
/// many bytes of zlib data. A picture is RGBA with its top row first; its size is known to whoever loads it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

#include "base/Bytes.h"

namespace sonavo {

constexpr std::string_view imageArchiveMagic = "PTCSNV";
/// In bytes, of a whole archive: the largest that the build makes holds 1.7 MB of pictures.
constexpr std::uintmax_t largestImageArchive = 64 << 20;
constexpr std::size_t bytesPerPixel = 4;

/// One picture's entry, to follow the magic word or the entry before it.
Bytes EncodeImageEntry(ByteSpan rgba);

enum class ImageFaultEnum { noLength, badLength, truncated, badData, wrongSize };

std::variant<Bytes, ImageFaultEnum> ReadImageEntry(ByteReader& archive, int width, int height);

}  // namespace sonavo
