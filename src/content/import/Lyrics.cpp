#include "content/import/Lyrics.h"

#include <algorithm>

#include "content/notation/TextScanner.h"

namespace sonavo {
namespace {

constexpr std::size_t mostLettersOnNote = 40;

/// The end of the run of items, from `first` on, that is sung on the note. Lyrics are often timed a little off.
std::size_t TakeItemsFor(const MidiNoteRec& note, const MidiNoteRec* next, std::span<const MidiTextItemRec> items,
                         std::size_t first, double tolerance) {
    const auto isTooLate = [&](int64_t time) {
        const bool closerToNext = next && time >= next->Start - tolerance && next->Start - time < time - note.Start;
        return time >= note.End || closerToNext;
    };
    if (first == items.size() || isTooLate(items[first].Time)) return first;
    std::size_t end = first + 1;
    // Syllables whose own notes were not written gather on the next one.
    while (end < items.size() && items[end - 1].Time < note.Start && items[end].Time <= note.Start + tolerance &&
           !isTooLate(items[end].Time)) {
        ++end;
    }
    return end;
}

std::string JoinSyllables(std::span<const MidiTextItemRec> items) {
    std::string text;
    for (const MidiTextItemRec& item : items) {
        if (!item.JoinsPrevious) text += ' ';
        text += BlankLineBreaks(item.Text);
    }
    std::ranges::replace_if(
        text, [](char character) { return IsOneOf(character, "_|*~"); }, ' ');
    return BlankLineBreaks(text.substr(0, mostLettersOnNote));
}

std::string SpellSyllables(std::string text, bool wordGoesOn) {
    for (; text.ends_with('-'); text.pop_back()) wordGoesOn = true;
    if (text.empty()) return "_ ";
    std::string spelled;
    for (const char character : text) {
        if (character == '-') spelled += '\\';
        spelled += character == ' ' ? '~' : character;
    }
    return spelled + (wordGoesOn ? '-' : ' ');
}

}  // namespace

std::vector<std::string> PlaceSyllables(std::span<const VoicePieceRec> pieces, std::span<const MidiTextItemRec> items,
                                        double ticksPerPart) {
    const auto hasOnset = [](const VoicePieceRec& piece) { return piece.Onset.has_value(); };
    std::vector<std::string> syllables(pieces.size());
    auto piece = std::ranges::find_if(pieces, hasOnset);
    // What stands at the very start, before the melody comes in, is a heading.
    const bool melodyWaits = piece != pieces.end() && piece->Onset->Start > 0;
    std::size_t first = 0;
    while (melodyWaits && first < items.size() && items[first].Time == 0) ++first;
    while (piece != pieces.end()) {
        const auto next = std::find_if(piece + 1, pieces.end(), hasOnset);
        const MidiNoteRec* nextNote = next == pieces.end() ? nullptr : &*next->Onset;
        const std::size_t end = TakeItemsFor(*piece->Onset, nextNote, items, first, ticksPerPart / 2);
        if (end > first) {
            const bool wordGoesOn = end < items.size() && items[end].JoinsPrevious;
            syllables[piece - pieces.begin()] =
                SpellSyllables(JoinSyllables(items.subspan(first, end - first)), wordGoesOn);
        }
        first = end;
        piece = next;
    }
    return syllables;
}

std::string BlankLineBreaks(std::string_view text) {
    std::string line(text);
    std::ranges::replace_if(
        line, [](unsigned char character) { return character < ' ' || character == '\\'; }, ' ');
    line.erase(line.find_last_not_of(' ') + 1);
    return line.erase(0, line.find_first_not_of(' '));
}

}  // namespace sonavo
