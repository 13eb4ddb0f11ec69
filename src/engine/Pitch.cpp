#include "engine/Pitch.h"

#include <cmath>
#include <string_view>

#include "base/Rounding.h"

namespace sonavo {
namespace {

constexpr double frequencyA1 = 55;
constexpr int highestTracedPitch = 55;  // E6

constexpr int pitchC2 = 3;
constexpr int staffPosA1 = 20;
constexpr int staffPosC2 = 40;

constexpr int FloorDiv(int value, int divisor) { return (value - FloorMod(value, divisor)) / divisor; }

}  // namespace

double PitchFrequency(double pitch) { return frequencyA1 * std::exp2(pitch / halfStepsPerOctave); }

const std::array<double, 76> PitchFrequencyTable = [] {
    std::array<double, 76> table{};
    for (int pitch = 0; double& frequency : table) frequency = PitchFrequency(pitch++);
    return table;
}();

int PitchClass(int pitch) { return FloorMod(pitch - pitchC2, halfStepsPerOctave); }

int PitchToStaffPosition(int pitch) {
    constexpr int aboveC[] = {0, 5, 10, 15, 20, 30, 35, 40, 45, 50, 55, 60};
    return staffPosC2 + FloorDiv(pitch - pitchC2, halfStepsPerOctave) * staffOctave + aboveC[PitchClass(pitch)];
}

int StaffPositionToPitch(int rawStaffPos) {
    constexpr int aboveC[] = {0, 1, 2, 3, 4, 5, 5, 6, 7, 8, 9, 10, 11, 12};
    const int position = rawStaffPos - staffPosC2;
    return pitchC2 + FloorDiv(position, staffOctave) * halfStepsPerOctave +
           aboveC[FloorMod(position, staffOctave) / staffHalfStep];
}

float FrequencyToStaffPosition(double frequency) {
    const double pitch = halfStepsPerOctave * std::log2(frequency / frequencyA1);
    // Written so that a NaN, which fails every comparison, is also out of range.
    if (!(pitch >= 0 && pitch <= highestTracedPitch)) return 0;  // NOLINT(readability-simplify-boolean-expr)
    const int below = Trunc(pitch);
    return static_cast<float>(std::lerp(PitchToStaffPosition(below), PitchToStaffPosition(below + 1), pitch - below) -
                              staffPosA1);
}

char StaffLetter(int staffPos) {
    return static_cast<char>('A' + FloorMod(staffPos - staffPosA1, staffOctave) / staffStep);
}

int KeySharps(KeyEnum key) {
    constexpr int sharps[] = {0, 2, -5, 4, -3, -1, 1, -6, 3, -4, 5, -2, 7, -7, 6};
    return sharps[key];
}

int KeyAlteration(KeyEnum key, char letter) {
    constexpr std::string_view orderOfSharps = "FCGDAEB";
    const int place = static_cast<int>(orderOfSharps.find(letter));
    const int sharps = KeySharps(key);
    if (place < sharps) return 1;
    return place >= lettersPerOctave + sharps ? -1 : 0;
}

int KeyTonicClass(KeyEnum key) { return FloorMod(KeySharps(key) * 7, halfStepsPerOctave); }

int KeyTonicLetter(KeyEnum key) { return FloorMod(KeySharps(key) * 4, lettersPerOctave); }

void SetLedgerLines(NoteRec& note) {
    const auto set = [&note](int count, int position) {
        note.LedgerCount = count;
        note.LedgerPos = position;
    };
    if (note.StaffPos == 180) {
        set(1, 160);
    } else if (note.StaffPos >= 300) {
        set(note.StaffPos >= 320 ? 2 : 1, 280);
    } else if (note.StaffPos <= 40) {
        set(2, 20);
    } else if (note.StaffPos <= 60) {
        set(1, 40);
    } else {
        note.LedgerCount = 0;
    }
}

void SpellNoteOnStaff(int index, int rawStaffPos) {
    NoteRec& note = Tables.Notes[index];
    if (rawStaffPos % staffStep == 0) {
        note.StaffPos = rawStaffPos;
        note.Accidental = KeyAlteration(Song.SongKey, StaffLetter(rawStaffPos)) == 0 ? ' ' : '=';
    } else {
        note.StaffPos = rawStaffPos + (Song.UseFlats ? staffHalfStep : -staffHalfStep);
        note.Accidental = Song.UseFlats ? '_' : '^';
    }
    SetLedgerLines(note);
}

bool NoteSpelledFlat(int index) {
    const char accidental = Tables.Notes[index].Accidental;
    return accidental == '_' || (accidental == ' ' && Song.UseFlats);
}

}  // namespace sonavo
