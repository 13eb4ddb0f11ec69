#include "content/notation/AbcFields.h"

#include <algorithm>
#include <tuple>

#include "base/Rounding.h"
#include "base/ShortString.h"
#include "content/notation/TextScanner.h"

namespace sonavo {
namespace {

struct KeyNameRec {
    KeyEnum Key;
    std::string_view Major;
    std::string_view Minor;
};

constexpr KeyNameRec keyNames[] = {
    {keyC, "C", "Am"},  {keyD, "D", "Bm"},   {keyDb, "Db", "Bbm"},  {keyE, "E", "C#m"},   {keyEb, "Eb", "Cm"},
    {keyF, "F", "Dm"},  {keyG, "G", "Em"},   {keyGb, "Gb", "Ebm"},  {keyA, "A", "F#m"},   {keyAb, "Ab", "Fm"},
    {keyB, "B", "G#m"}, {keyBb, "Bb", "Gm"}, {keyCis, "C#", "A#m"}, {keyCb, "Cb", "Abm"}, {keyFis, "F#", "D#m"},
};

void ParseAbcKey(std::string_view value, AbcFieldsRec& fields) {
    std::string name(value);
    std::erase_if(name, [](char character) { return character != '#' && (character < '1' || character > 'y'); });
    fields.Header.Minor = name.ends_with('m');
    fields.Header.Key = keyC;
    for (const KeyNameRec& key : keyNames) {
        if (name == key.Major || name == key.Minor) fields.Header.Key = fields.Signature = key.Key;
    }
}

std::pair<int, int> ParseFraction(std::string_view value) {
    TextScanner scanner(value);
    if (IsOneOf(scanner.Peek(), "Cc")) return {4, 4};
    const int numerator = scanner.ReadNumber();
    scanner.Take();
    return {numerator, scanner.ReadNumber()};
}

/// In quarters a minute. A plain number counts unit lengths; of "a/b=n" only b and n count.
int ParseTempo(std::string_view value, int unitDenominator) {
    TextScanner scanner(value);
    int beats = scanner.ReadNumber();
    int denominator = unitDenominator;
    if (scanner.Accept("/")) {
        denominator = scanner.ReadNumber();
        scanner.SkipSpace();
        scanner.Take();
        scanner.SkipSpace();
        beats = scanner.ReadNumber();
    }
    return denominator == 0 ? beats : Nearest(4.0 / denominator * beats);
}

std::string ScanSyllable(TextScanner& line) {
    std::string syllable;
    for (;;) {
        syllable += line.TakeUntil(" \t-_|*\\");
        if (!line.Accept("\\-")) break;
        syllable += '-';
    }
    if (!syllable.empty() && line.Accept("-")) syllable += '-';
    std::ranges::replace(syllable, '~', ' ');
    return CutShortString(syllable);
}

}  // namespace

void ReadAbcField(char field, std::string_view value, AbcFieldsRec& fields) {
    AbcHeaderRec& header = fields.Header;
    switch (field) {
        case 'C': header.Composer = CutShortString(value); break;
        case 'S': header.Source = CutShortString(value); break;
        case 'T': header.Title = CutShortString(value); break;
        case 'K': ParseAbcKey(value, fields); break;
        case 'L': fields.UnitDenominator = ParseFraction(value).second; break;
        case 'M': std::tie(header.MeterNumerator, header.MeterDenominator) = ParseFraction(value); break;
        case 'Q': header.Tempo = ParseTempo(value, fields.UnitDenominator); break;
        default: break;
    }
}

std::vector<std::string> SplitSyllables(std::string_view lyricLine) {
    std::vector<std::string> syllables;
    TextScanner line(lyricLine);
    while (!line.AtEnd()) {
        if (std::string syllable = ScanSyllable(line); !syllable.empty()) {
            syllables.push_back(std::move(syllable));
            continue;
        }
        const char mark = line.Take();
        if (mark == '_') syllables.emplace_back("_");
        if (mark == '*') syllables.emplace_back(" ");
    }
    return syllables;
}

}  // namespace sonavo
