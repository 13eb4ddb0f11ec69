#include "synth/basics/Tuning.h"

#include <array>

#include "base/Rounding.h"

namespace sonavo::synth {
namespace {

using Ratios = std::array<double, 12>;

// clang-format off
constexpr Ratios pythagoreanMajor = {1, 256. / 243, 9. / 8, 32. / 27, 81. / 64, 4. / 3,
                                     729. / 512, 3. / 2, 128. / 81, 27. / 16, 16. / 9, 243. / 128};
constexpr Ratios pythagoreanMinor = {1, 2187. / 2048, 9. / 8, 19683. / 16384, 81. / 64, 4. / 3,
                                     729. / 512, 3. / 2, 6561. / 4096, 27. / 16, 16. / 9, 243. / 128};
constexpr Ratios pureMajor = {1, 16. / 15, 9. / 8, 6. / 5, 5. / 4, 4. / 3,
                              45. / 32, 3. / 2, 8. / 5, 5. / 3, 9. / 5, 15. / 8};
constexpr Ratios pureMinor = {1, 25. / 24, 10. / 9, 75. / 64, 5. / 4, 4. / 3,
                              25. / 18, 3. / 2, 25. / 16, 5. / 3, 16. / 9, 15. / 8};
// clang-format on

/// A chain of narrowed fifths, folded into the octave. Major has pure major thirds, minor pure minor thirds.
double MeantoneRatio(int step, bool minor) {
    constexpr std::array majorFifths = {0, -5, 2, -3, 4, -1, 6, 1, -4, 3, -2, 5};
    constexpr std::array minorFifths = {0, 7, 2, 9, 4, -1, 6, 1, 8, 3, -2, 5};
    const double ratio = minor ? std::pow(10. / 3, minorFifths[step] / 3.) : std::pow(5, majorFifths[step] / 4.);
    return ratio / std::exp2(std::floor(std::log2(ratio)));
}

double StepRatio(const TuningRec& tuning, int step) {
    const bool minor = tuning.MinorScale;
    if (tuning.Temperament == TemperamentEnum::pythagorean) return (minor ? pythagoreanMinor : pythagoreanMajor)[step];
    const double comma = tuning.RaisedByComma ? 81. / 80 : 1;
    if (tuning.Temperament == TemperamentEnum::meantone) return MeantoneRatio(step, minor) * comma;
    return (minor ? pureMinor : pureMajor)[step] * comma;
}

double ExactFrequency(int note) { return 440000 * std::exp2(double{static_cast<float>(note - 69) / 12}); }

}  // namespace

int NoteFrequency(int note) { return Trunc(ExactFrequency(note) + 0.5); }

int TunedNoteFrequency(const TuningRec& tuning, int note) {
    if (tuning.Temperament == TemperamentEnum::equal) return NoteFrequency(note);
    const int step = FloorMod(note - tuning.Tonic, 12);
    const int octaves = (note - step - tuning.Tonic) / 12 - 5;
    const double tonic = std::ldexp(ExactFrequency(60 + tuning.Tonic), octaves);
    return Trunc(tonic * StepRatio(tuning, step) + 0.5);
}

}  // namespace sonavo::synth
