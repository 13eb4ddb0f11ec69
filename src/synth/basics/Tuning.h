/// Notes and intervals as frequencies. Frequencies count thousandths of a hertz: note 69 is 440000.
#pragma once

#include <cmath>

namespace sonavo::synth {

constexpr int noteCount = 128;

/// Equal temperament.
int NoteFrequency(int note);

inline double SemitoneRatio(double semitones) { return std::exp2(semitones / 12); }
inline double CentsRatio(double cents) { return std::exp2(cents / 1200); }

enum class TemperamentEnum { equal, pythagorean, meantone, pure };

struct TuningRec {
    TemperamentEnum Temperament = TemperamentEnum::equal;
    int Tonic = 0;  ///< 0 is C. It keeps its equal-tempered pitch in every octave.
    bool MinorScale = false;
    /// Lifts a meantone or pure scale by 81/80, to meet its relative key.
    bool RaisedByComma = false;
};

int TunedNoteFrequency(const TuningRec& tuning, int note);

}  // namespace sonavo::synth
