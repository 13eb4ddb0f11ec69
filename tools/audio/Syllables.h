/// The sound of sung syllables apart from their pitch and length: Festival speaks them, and we keep their spectra.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

namespace sonavo::tools {

constexpr int spectrumBands = 80;
constexpr double bandHertz = 100;
constexpr double spectrumStep = 0.005;  ///< seconds from one spectrum to the next

/// Entry n belongs to n times `bandHertz`.
struct SpectrumRec {
    std::array<float, spectrumBands> Level;
    std::array<float, spectrumBands> Phase;
    double VoicedBelowHertz;  ///< above this the sound is noise
};

struct SyllableRec {
    std::vector<SpectrumRec> Spectra;
    int VowelStart;  ///< these two index `Spectra`
    int Hold;        ///< the moment of the vowel that a singer sustains
};

/// The root mean square of the sound that the spectrum stands for.
double SpectrumLevel(const SpectrumRec& spectrum);

/// The phones of each syllable of each English word: "little" gives "l ih" and "t ax l".
std::vector<std::vector<std::string>> Pronounce(std::span<const std::string> words);

/// The syllables with these phones. They are made once and stay until the program ends.
std::vector<const SyllableRec*> SyllablesOf(std::span<const std::string> phones);

}  // namespace sonavo::tools
