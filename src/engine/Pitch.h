/// Pitches, their frequencies and their places on the staff. A pitch counts half steps from A1 (55 Hz).
#pragma once

#include <array>

#include "engine/Song.h"

namespace sonavo {

constexpr int halfStepsPerOctave = 12;
constexpr int lettersPerOctave = 7;

// Distances on the staff.
constexpr int staffHalfStep = 5;
constexpr int staffStep = 10;
constexpr int staffOctave = lettersPerOctave * staffStep;

constexpr int pitchC4 = 27;
constexpr int pitchA4 = 36;

/// Equal temperament, in Hz.
double PitchFrequency(double pitch);
extern const std::array<double, 76> PitchFrequencyTable;

/// 0 for C up to 11 for B.
int PitchClass(int pitch);

/// 10 a letter with C4 at 180; a black key lies 5 above the letter below it.
int PitchToStaffPosition(int pitch);
int StaffPositionToPitch(int rawStaffPos);

/// The scale of the sung pitch: 10 a letter with A1 at 0 and C4 at 160. 0 outside 55 to 1318.51 Hz.
float FrequencyToStaffPosition(double frequency);

/// 'A' to 'G' for the staff position of a head.
char StaffLetter(int staffPos);

/// The number of sharps in the signature, negative for flats.
int KeySharps(KeyEnum key);

/// What the signature does to a letter 'A' to 'G': +1 sharp, -1 flat or 0.
int KeyAlteration(KeyEnum key, char letter);

/// The major key's first note, in half steps and in letters above C.
int KeyTonicClass(KeyEnum key);
int KeyTonicLetter(KeyEnum key);

/// Sets `LedgerCount` and `LedgerPos` from `StaffPos`.
void SetLedgerLines(NoteRec& note);

/// Places the head, the accidental and the ledger lines of a note, a black key as `Song.UseFlats` says.
void SpellNoteOnStaff(int index, int rawStaffPos);

/// The note is written with a flat or, having no accidental of its own, stands in a flat key.
bool NoteSpelledFlat(int index);

}  // namespace sonavo
