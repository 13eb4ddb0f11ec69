/// The one reader and the one writer of binary data: MIDI, RIFF and the program's own records.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sonavo {

using Bytes = std::vector<uint8_t>;
using ByteSpan = std::span<const uint8_t>;

inline ByteSpan AsBytes(std::string_view text) { return {reinterpret_cast<const uint8_t*>(text.data()), text.size()}; }
inline std::string_view AsText(ByteSpan bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

/// Never reads past the end: what is missing reads as 0 and sets Failed(), so a caller checks once after a group of
/// reads.
class ByteReader {
public:
    explicit ByteReader(ByteSpan bytes) : bytes_(bytes) {}

    bool Failed() const { return failed_; }
    bool AtEnd() const { return Remaining() == 0; }
    std::size_t Position() const { return position_; }
    std::size_t Remaining() const { return bytes_.size() - position_; }

    /// The next `count` bytes, or as many as there are.
    ByteSpan Take(std::size_t count) {
        failed_ |= count > Remaining();
        const ByteSpan taken = bytes_.subspan(position_, std::min(count, Remaining()));
        position_ += taken.size();
        return taken;
    }
    void Skip(std::size_t count) { Take(count); }
    std::string_view Text(std::size_t count) { return AsText(Take(count)); }

    uint8_t Peek() const { return AtEnd() ? 0 : bytes_[position_]; }
    uint8_t Byte() { return Little<uint8_t>(); }

    template <typename T>
    T Little() {
        return Number<T>(std::endian::little);
    }
    template <typename T>
    T Big() {
        return Number<T>(std::endian::big);
    }

    /// A MIDI number: seven bits a byte, at most four bytes.
    uint32_t VariableLength();

    /// A length byte and `capacity` character bytes; a length above the capacity counts as the capacity.
    std::string ShortString(std::size_t capacity);

private:
    template <typename T>
    T Number(std::endian order) {
        std::array<uint8_t, sizeof(T)> raw{};
        if (const ByteSpan taken = Take(raw.size()); taken.size() == raw.size()) std::ranges::copy(taken, raw.begin());
        if (order != std::endian::native) std::ranges::reverse(raw);
        return std::bit_cast<T>(raw);
    }

    ByteSpan bytes_;
    std::size_t position_ = 0;
    bool failed_ = false;
};

class ByteWriter {
public:
    const Bytes& Written() const { return bytes_; }
    std::size_t Size() const { return bytes_.size(); }
    /// Hands the bytes over and starts afresh.
    Bytes Finish() { return std::move(bytes_); }

    void Append(ByteSpan bytes);
    void Text(std::string_view text) { Append(AsBytes(text)); }
    void Byte(uint8_t value) { bytes_.push_back(value); }
    void Zeros(std::size_t count) { bytes_.resize(bytes_.size() + count); }

    /// Name the width at the call: `Little<int16_t>(id)`.
    template <typename T>
    void Little(std::type_identity_t<T> value) {
        Number(value, std::endian::little);
    }
    template <typename T>
    void Big(std::type_identity_t<T> value) {
        Number(value, std::endian::big);
    }

    void VariableLength(uint32_t value);
    void ShortString(std::string_view text, std::size_t capacity);
    /// 16-bit little-endian samples.
    void Samples(std::span<const int16_t> samples);

private:
    template <typename T>
    void Number(T value, std::endian order) {
        auto raw = std::bit_cast<std::array<uint8_t, sizeof(T)>>(value);
        if (order != std::endian::native) std::ranges::reverse(raw);
        Append(raw);
    }

    Bytes bytes_;
};

/// 16-bit little-endian samples; an odd last byte is dropped.
std::vector<int16_t> DecodeSamples(ByteSpan bytes);

}  // namespace sonavo
