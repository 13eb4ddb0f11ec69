#include "content/notation/AbcTokens.h"

#include <algorithm>
#include <cstdint>

namespace sonavo {
namespace {

constexpr std::string_view fieldLetters = "ABCDEFGHIKLMNOPQRSTUVWXZw";
constexpr std::string_view decorations = ".MLRH~Tuv";
constexpr std::string_view accidentals = "^_=";
constexpr std::string_view lowLetters = "ABCDEFG";
constexpr std::string_view highLetters = "abcdefg";
constexpr std::string_view restLetters = "zx";

struct BarSymbolRec {
    std::string_view Text;
    BarLineEnum Bar;
};

/// The longest first, so that the first match is the right one.
constexpr BarSymbolRec barSymbols[] = {
    {"|::", barRepeatStartTwice},
    {"||:", barDoubleRepeatStart},
    {"|]:", barFinalRepeatStart},
    {"]|:", barFinalRepeatStart},
    {"||", barDouble},
    {"|:", barRepeatStart},
    {"|]", barFinal},
    {"]|", barFinal},
    {"::", barRepeatBoth},
    {":|", barRepeatEnd},
    {"[|", barSectionStart},
    {"|", barSingle},
    {":", barNone},
};

bool StartsNote(char character) {
    return std::ranges::any_of(std::array{decorations, accidentals, lowLetters, highLetters, restLetters},
                               [=](std::string_view set) { return IsOneOf(character, set); });
}

void ScanLetter(TextScanner& body, WrittenNoteRec& note) {
    if (IsOneOf(body.Peek(), restLetters)) {
        body.Take();
        note.Letter = restLetter;
    } else if (IsOneOf(body.Peek(), lowLetters) || IsOneOf(body.Peek(), highLetters)) {
        note.Letter = body.Take();
        note.Octave = IsOneOf(note.Letter, highLetters) ? 1 : 0;
        while (IsOneOf(body.Peek(), "',")) note.Octave += body.Take() == ',' ? -1 : 1;
    }
}

void ScanLength(TextScanner& body, WrittenNoteRec& note) {
    note.Multiplier = std::max(body.ReadNumber(), 1);
    if (!body.Accept("/")) return;
    note.Divisor = body.ReadNumber();
    if (note.Divisor != 0) return;
    note.Divisor = 2;
    while (body.Accept("/")) note.Divisor = std::min<int>(note.Divisor * 2, INT16_MAX);
}

WrittenNoteRec ScanNote(TextScanner& body) {
    WrittenNoteRec note;
    while (IsOneOf(body.Peek(), decorations)) note.Decoration = body.Take();
    if (IsOneOf(body.Peek(), accidentals)) note.Accidental = body.Take();
    ScanLetter(body, note);
    ScanLength(body, note);
    if (IsOneOf(body.Peek(), "<>")) note.BrokenRhythm = body.Take();
    note.Tied = body.Accept("-");
    return note;
}

std::optional<AbcTokenRec> ScanToken(TextScanner& body) {
    using enum AbcTokenEnum;
    if (body.SkipSpace()) return AbcTokenRec{.Kind = space};
    if (StartsNote(body.Peek())) return AbcTokenRec{.Kind = note, .Note = ScanNote(body)};
    if (body.Accept("\"")) {
        const std::string_view name = body.TakeUntil("\"");
        body.Take();
        return AbcTokenRec{.Kind = chordName, .Text = name};
    }
    if (body.Accept("(")) {
        if (!IsOneOf(body.Peek(), "23456789")) return AbcTokenRec{.Kind = slurStart};
        return AbcTokenRec{.Kind = tuplet, .TupletCount = body.Take() - '0'};
    }
    if (body.Accept(")")) return AbcTokenRec{.Kind = slurEnd};
    for (const BarSymbolRec& symbol : barSymbols) {
        if (body.Accept(symbol.Text)) return AbcTokenRec{.Kind = bar, .Text = symbol.Text, .Bar = symbol.Bar};
    }
    return std::nullopt;
}

}  // namespace

AbcLineRec ClassifyAbcLine(std::string_view logicalLine) {
    TextScanner scanner(logicalLine);
    AbcLineRec line{.Spaced = scanner.SkipSpace()};
    if (scanner.Peek() == '%') {
        line.Kind = AbcLineEnum::comment;
    } else if (IsOneOf(scanner.Peek(), fieldLetters) && scanner.Peek(1) == ':') {
        line.Kind = AbcLineEnum::field;
        line.Field = scanner.Take();
        scanner.Take();
        line.Spaced |= scanner.SkipSpace();
    }
    line.Text = scanner.Rest();
    return line;
}

std::optional<AbcTokenRec> NextAbcToken(TextScanner& body) {
    for (; !body.AtEnd(); body.Take()) {
        if (const auto token = ScanToken(body)) return token;
    }
    return std::nullopt;
}

}  // namespace sonavo
