#include "engine/Names.h"

#include <algorithm>
#include <array>

#include "base/Rounding.h"
#include "engine/Options.h"
#include "engine/Pitch.h"

namespace sonavo {
namespace {

using NameTable = std::array<std::string_view, halfStepsPerOctave>;

constexpr NameTable sharpSyllables{"Do", "Di", "Re", "Ri", "Mi", "Fa", "Fi", "So", "Si", "La", "Li", "Ti"};
constexpr NameTable flatSyllables{"Do", "Ra", "Re", "Me", "Mi", "Fa", "Se", "So", "Le", "La", "Te", "Ti"};
constexpr NameTable sharpDegrees{"1", "#1", "2", "#2", "3", "4", "#4", "5", "#5", "6", "#6", "7"};
constexpr NameTable flatDegrees{"1", "b2", "2", "b3", "3", "4", "b5", "5", "b6", "6", "b7", "7"};

constexpr std::string_view lettersFromC = "CDEFGAB";
constexpr std::array majorScale{0, 2, 4, 5, 7, 9, 11};

struct TonicRec {
    int Class;
    int Letter;
};

TonicRec MajorTonic() { return {KeyTonicClass(Song.SongKey), KeyTonicLetter(Song.SongKey)}; }

TonicRec SongTonic() {
    const TonicRec major = MajorTonic();
    return Song.SongMinor ? TonicRec{major.Class + 9, major.Letter + 5} : major;
}

/// Names the pitch by its distance from the tonic. Its letter decides whether it is a step of the major scale raised
/// or the next one lowered: F in G major is a lowered seventh, although it is written without a flat.
std::string NameAboveTonic(TonicRec tonic, bool flat, int pitch, const NameTable& raised, const NameTable& lowered) {
    const int halfSteps = FloorMod(PitchClass(pitch) - tonic.Class, halfStepsPerOctave);
    const int letter = static_cast<int>(lettersFromC.find(PitchClassName(flat, pitch).front()));
    const bool isLowered = halfSteps < majorScale[FloorMod(letter - tonic.Letter, lettersPerOctave)];
    return std::string((isLowered ? lowered : raised)[halfSteps]);
}

std::string OctaveNumber(int pitch) {
    return std::to_string(4 + (pitch - PitchClass(pitch) - pitchC4) / halfStepsPerOctave);
}

/// The step from the last sounding note before `index`; empty for the song's first.
std::string HalfStepChange(int pitch, int index) {
    for (int before = index - 1; before >= 0; --before) {
        if (Tables.Notes[before].IsRest()) continue;
        const int change = pitch - Tables.Notes[before].Pitch;
        return std::string(change > 0 ? "+" : "").append(std::to_string(change));
    }
    return {};
}

std::string TransposeLeadingNote(std::string_view text, int halfSteps, bool flat) {
    const std::size_t letter = text.empty() ? std::string_view::npos : lettersFromC.find(text.front());
    if (letter == std::string_view::npos) return std::string(text);
    text.remove_prefix(1);
    const int alteration = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
    if (alteration != 0) text.remove_prefix(1);
    return PitchClassName(flat, pitchC4 + majorScale[letter] + alteration + halfSteps).append(text);
}

}  // namespace

std::string PitchClassName(bool flat, int pitch) {
    return std::string((flat ? flatRootNames : sharpRootNames)[PitchClass(pitch)]);
}

std::string ScientificPitchName(int pitch) {
    constexpr int halfStepsFromC0ToA1 = 21;
    return PitchClassName(false, pitch) + std::to_string((pitch + halfStepsFromC0ToA1) / 12);
}

std::string FixedSolfegeName(bool flat, int pitch) {
    return std::string((flat ? flatSyllables : sharpSyllables)[PitchClass(pitch)]);
}

std::string NoteLabelText(bool flat, int pitch, int index) {
    if (Tables.Notes[index].IsRest()) return {};
    switch (LabelMode) {
        case LabelModeEnum::lyrics: break;
        case LabelModeEnum::pitchNotation: return PitchClassName(flat, pitch) + OctaveNumber(pitch);
        case LabelModeEnum::solfege: return FixedSolfegeName(flat, pitch);
        case LabelModeEnum::degrees:
            return std::string("^").append(NameAboveTonic(SongTonic(), flat, pitch, sharpDegrees, flatDegrees));
        // A minor key starts on La.
        case LabelModeEnum::relSolfege: return NameAboveTonic(MajorTonic(), flat, pitch, sharpSyllables, flatSyllables);
        case LabelModeEnum::halfStepChanges: return HalfStepChange(pitch, index);
    }
    return {};
}

void RefreshNoteLabels() {
    for (int index = 0; index < Tables.NoteCount; ++index) {
        NoteRec& note = Tables.Notes[index];
        note.Label = NoteLabelText(note.StaffPos > note.RawStaffPos, note.Pitch, index);
    }
}

std::string TransposeChordName(std::string_view name, int halfSteps, bool flat) {
    const std::size_t slash = name.find('/');
    std::string moved = TransposeLeadingNote(name.substr(0, slash), halfSteps, flat);
    if (slash != std::string_view::npos) {
        moved.append("/").append(TransposeLeadingNote(name.substr(slash + 1), halfSteps, flat));
    }
    return moved;
}

}  // namespace sonavo
