#include "base/Latin1.h"

#include <algorithm>

namespace sonavo {
namespace {

/// Two-byte sequences up to this first byte hold U+0080 to U+00FF.
constexpr unsigned char lastLatin1Lead = 0xC3;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

/// The bytes of the UTF-8 sequence that this byte opens; 0 when it opens none.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

struct LetterRec {
    char Letter;
    std::size_t Bytes;
};

/// The letter that opens the text, as a field holds it, and the bytes that it takes.
LetterRec FirstLetter(std::string_view spelt) {
    const auto lead = static_cast<unsigned char>(spelt[0]);
    const std::size_t length = SequenceLength(lead);
    const std::string_view sequence = spelt.substr(0, length);
    if (length == 0 || sequence.size() < length || !std::ranges::all_of(sequence.substr(1), IsContinuation)) {
        return {notLatin1, 1};
    }
    if (length == 1) return {sequence[0], 1};
    if (length == 2 && lead <= lastLatin1Lead) return {static_cast<char>((lead & 0x1F) << 6 | (sequence[1] & 0x3F)), 2};
    return {notLatin1, length};
}

}  // namespace

std::string Latin1ToUtf8(std::string_view letters) {
    std::string spelt;
    spelt.reserve(letters.size());
    for (const unsigned char letter : letters) {
        if (letter < 0x80) {
            spelt += static_cast<char>(letter);
            continue;
        }
        spelt += static_cast<char>(0xC0 | letter >> 6);
        spelt += static_cast<char>(0x80 | (letter & 0x3F));
    }
    return spelt;
}

std::string Utf8ToLatin1(std::string_view spelt) {
    std::string letters;
    while (!spelt.empty()) {
        const auto [letter, bytes] = FirstLetter(spelt);
        letters += letter;
        spelt.remove_prefix(bytes);
    }
    return letters;
}

}  // namespace sonavo
