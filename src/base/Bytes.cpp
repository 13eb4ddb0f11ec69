#include "base/Bytes.h"

#include "base/LargeVector.h"

namespace sonavo {
namespace {

constexpr uint8_t moreFollows = 0x80;
constexpr uint8_t sevenBits = 0x7F;

}  // namespace

uint32_t ByteReader::VariableLength() {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        const uint8_t byte = Byte();
        value = value << 7 | (byte & sevenBits);
        if (!(byte & moreFollows)) return value;
    }
    failed_ = true;
    return value;
}

std::string ByteReader::ShortString(std::size_t capacity) {
    const std::size_t length = Byte();
    return std::string(Text(capacity).substr(0, length));
}

void ByteWriter::Append(ByteSpan bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }

void ByteWriter::VariableLength(uint32_t value) {
    for (int shift = 21; shift > 0; shift -= 7) {
        if (value >> shift) Byte(moreFollows | (value >> shift & sevenBits));
    }
    Byte(value & sevenBits);
}

void ByteWriter::ShortString(std::string_view text, std::size_t capacity) {
    text = text.substr(0, capacity);
    Byte(static_cast<uint8_t>(text.size()));
    Text(text);
    Zeros(capacity - text.size());
}

void ByteWriter::Samples(std::span<const int16_t> samples) {
    std::size_t at = bytes_.size();
    Zeros(samples.size_bytes());
    for (const int16_t sample : samples) {
        bytes_[at++] = static_cast<uint8_t>(sample);
        bytes_[at++] = static_cast<uint8_t>(sample >> 8);
    }
}

std::vector<int16_t> DecodeSamples(ByteSpan bytes) {
    auto samples = LargeVector<int16_t>(bytes.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<int16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
    }
    return samples;
}

}  // namespace sonavo
