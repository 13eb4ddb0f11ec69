#include <gtest/gtest.h>

#include "base/Latin1.h"

namespace sonavo {
namespace {

struct SpellingRec {
    const char* Letters;
    const char* Spelt;
};

// The left column as the keyboard gives it, the right as the system names a file (this source is UTF-8).
constexpr SpellingRec bothWays[] = {
    {"/home/me/Songs/Scale-1.mid", "/home/me/Songs/Scale-1.mid"},
    {"caf\xE9.mid", "café.mid"},
    {"F\xFCr Elise.mid", "Für Elise.mid"},
    {"Canci\xF3n.mid", "Canción.mid"},
    {"A\xF1o Nuevo.mid", "Año Nuevo.mid"},
    {"Fu\xDF.mid", "Fuß.mid"},
    {"\x80 \xA0 \xBF \xC0", "\u0080 \u00A0 ¿ À"},
    {"\xFF", "ÿ"},
};

TEST(Latin1, EachLetterIsSpeltInUtf8AndBack) {
    for (const auto& [letters, spelt] : bothWays) {
        EXPECT_EQ(Latin1ToUtf8(letters), spelt);
        EXPECT_EQ(Utf8ToLatin1(spelt), letters) << spelt;
    }
}

constexpr SpellingRec spellingsWithoutLetters[] = {
    {"Dvo?\xE1k", "Dvořák"},      // r with caron, beside a Latin-1 letter
    {"? 5.mid", "€ 5.mid"},       // three bytes
    {"?.mid", "𝄞.mid"},           // four bytes
    {"caf?.mid", "caf\xE9.mid"},  // a name that another system wrote in Latin-1
    {"caf?", "caf\xC3"},          // cut short
    {"??.mid", "\xE2\x82.mid"},   // cut short, and its second byte stray
    {"??.mid", "\xC0\x80.mid"},   // the NUL spelt too long
};

TEST(Latin1, ALetterThatLatin1LacksAndAByteOutsideUtf8ComeBackAsQuestionMarks) {
    for (const auto& [letters, spelt] : spellingsWithoutLetters) EXPECT_EQ(Utf8ToLatin1(spelt), letters) << spelt;
}

}  // namespace
}  // namespace sonavo
