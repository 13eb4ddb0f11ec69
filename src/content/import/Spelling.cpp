#include "content/import/Spelling.h"

#include <cctype>
#include <cstdlib>

#include "base/Rounding.h"
#include "content/notation/TextScanner.h"

namespace sonavo {
namespace {

constexpr int mostAccidentals = 6;
constexpr int middleC = 60;

int ReduceSignature(int sharps) {
    if (std::abs(sharps) <= mostAccidentals) return sharps;
    return FloorMod(sharps + mostAccidentals, 12) - mostAccidentals;
}

std::string SpellPitchClass(int pitchClass, int sharps) {
    constexpr int pitchClassF = 5;
    if (sharps == mostAccidentals && pitchClass == pitchClassF) return "E";
    const char letter = (sharps >= 0 ? "CCDDEFFGGAAB" : "CDDEEFGGAABB")[pitchClass];
    const bool blackKey = "-#-#--#-#-#-"[pitchClass] == '#';
    const bool alteredByKey = IsOneOf(letter, std::string_view(sharps >= 0 ? "FCGDAE" : "BEADGC", std::abs(sharps)));
    if (blackKey == alteredByKey) return {letter};
    if (!blackKey) return {'=', letter};
    return {sharps >= 0 ? '^' : '_', letter};
}

}  // namespace

std::string_view AbcKeyName(int sharps) {
    constexpr std::string_view names[] = {"Gb", "Db", "Ab", "Eb", "Bb", "F", "C", "G", "D", "A", "E", "B", "F#"};
    return names[ReduceSignature(sharps) + mostAccidentals];
}

std::string AbcPitch(int midiNote, int sharps) {
    std::string pitch = SpellPitchClass(midiNote % 12, ReduceSignature(sharps));
    const int octave = midiNote / 12 - middleC / 12;
    if (octave <= 0) return pitch.append(-octave, ',');
    pitch.back() = static_cast<char>(std::tolower(pitch.back()));
    return pitch.append(octave - 1, '\'');
}

}  // namespace sonavo
