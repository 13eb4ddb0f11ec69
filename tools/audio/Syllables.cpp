#include "audio/Syllables.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <iterator>
#include <map>
#include <mutex>
#include <numeric>
#include <set>
#include <sstream>

#include "audio/Festival.h"
#include "audio/SoundFile.h"

namespace sonavo::tools {
namespace {

constexpr double pauseSeconds = 0.1;
constexpr int releaseSpectra = 5;  // the start of a vowel still belongs to its consonant
constexpr double fullyVoiced = spectrumBands * bandHertz;

struct PhoneClassRec {
    std::string_view Members;
    double Seconds;
    double VoicedBelowHertz;
    double HoldAt;  ///< how far into a vowel it is sustained; 0 for consonants
    int Haste = 1;  ///< how much faster than speech a singer gets there; a slow "ee" is heard as "ay"
};

constexpr PhoneClassRec phoneClasses[] = {
    {" aa ae ah ao ax eh er ih uh uw ", 0.24, fullyVoiced, 0.5, 2},
    {" iy ", 0.24, fullyVoiced, 0.6, 6},
    {" ey ow ", 0.24, fullyVoiced, 0.45},
    {" aw ay oy ", 0.24, fullyVoiced, 0.3},
    {" ch f hh k p s sh t th ", 0.09, 0, 0},
    {" b d dh g jh v z zh ", 0.06, 2000, 0},
};
constexpr PhoneClassRec otherConsonants{"", 0.08, fullyVoiced, 0};

const PhoneClassRec& ClassOf(const std::string& phone) {
    for (const PhoneClassRec& phoneClass : phoneClasses) {
        if (phoneClass.Members.find(" " + phone + " ") != std::string_view::npos) return phoneClass;
    }
    return otherConsonants;
}

/// A syllable without a vowel, such as "hm", gets one to sing on.
std::vector<std::string> SplitPhones(const std::string& text) {
    std::istringstream stream(text);
    std::vector<std::string> phones{std::istream_iterator<std::string>(stream), {}};
    if (std::ranges::none_of(phones, [](const std::string& phone) { return ClassOf(phone).HoldAt > 0; })) {
        phones.insert(phones.begin() + (phones.empty() ? 0 : 1), "ah");
    }
    return phones;
}

/// Speaks on a level pitch of `bandHertz`, so that each band holds exactly one harmonic.
std::string SpeakingScript(const std::vector<std::string>& phones, const Path& file) {
    std::ostringstream script;
    script << "(utt.save.wave (utt.synth (Utterance Segments ((pau " << pauseSeconds << " (0 " << bandHertz << "))";
    for (const std::string& phone : phones) script << " (" << phone << " " << ClassOf(phone).Seconds << ")";
    script << " (pau " << pauseSeconds << " (" << 2 * pauseSeconds << " " << bandHertz << "))))) "
           << SchemeString(file.string()) << " 'riff)\n";
    return script.str();
}

/// Gives the spectrum the phases of a resonating tube with its levels (minimum phase), by way of the cepstrum.
void SetPhases(SpectrumRec& spectrum) {
    static const auto turn = [] {
        std::array<std::complex<float>, 2 * spectrumBands> table;
        for (std::size_t i = 0; i < table.size(); ++i) table[i] = std::polar(1.0, twoPi * i / table.size());
        return table;
    }();
    std::array<float, spectrumBands> logLevel;
    std::ranges::transform(spectrum.Level, logLevel.begin(), [](float level) { return std::log(level + 1e-5f); });
    spectrum.Phase.fill(0);
    for (int n = 1; n < spectrumBands / 2; ++n) {
        float cepstrum = logLevel[0] / 2 + logLevel.back() * (n % 2 == 0 ? 0.5f : -0.5f);
        for (int band = 1; band < spectrumBands; ++band)
            cepstrum += logLevel[band] * turn[band * n % turn.size()].real();
        for (int band = 0; band < spectrumBands; ++band) {
            spectrum.Phase[band] -= 2 * cepstrum / spectrumBands * turn[band * n % turn.size()].imag();
        }
    }
}

/// The ring around 2800 Hz that tells singing from speech. Without it a held "ee" is as dull as "oo".
double SingersFormant(double hertz) { return 1 + 1.3 * std::exp(-std::pow((hertz - 2800) / 1000, 2)); }

/// A Hann window of two periods keeps neighbouring harmonics apart.
SpectrumRec SpectrumAt(const Signal& speech, double seconds, double voicedBelowHertz) {
    const std::size_t period = SampleCount(1 / bandHertz);
    const std::size_t start = SampleCount(seconds) - period;
    std::array<std::complex<double>, spectrumBands> sums{};
    for (std::size_t i = 0; i < period; ++i) {
        const double rising = 0.5 - 0.5 * std::cos(std::numbers::pi * i / period);
        std::complex<double> term = rising * speech.at(start + i) + (1 - rising) * speech.at(start + period + i);
        const std::complex<double> step = std::polar(1.0, twoPi * i / period);
        for (std::complex<double>& sum : sums) {
            sum += term;
            term *= step;
        }
    }
    SpectrumRec spectrum{{}, {}, voicedBelowHertz};
    for (int band = 1; band < spectrumBands; ++band) {
        spectrum.Level[band] = 2 * std::abs(sums[band]) / period * SingersFormant(band * bandHertz);
    }
    spectrum.Level[0] = spectrum.Level[1];
    SetPhases(spectrum);
    return spectrum;
}

SyllableRec AnalyzeSyllable(const Signal& speech, const std::vector<std::string>& phones) {
    SyllableRec syllable{};
    double start = pauseSeconds;
    for (const std::string& phone : phones) {
        const PhoneClassRec& phoneClass = ClassOf(phone);
        const int count = std::lround(phoneClass.Seconds / spectrumStep);
        const int hold = std::lround(count * phoneClass.HoldAt);
        const bool isSung = hold > 0 && syllable.Hold == 0;
        if (isSung) syllable.VowelStart = std::ssize(syllable.Spectra);
        for (int i = 0; i < count; i += i >= releaseSpectra && i < hold ? phoneClass.Haste : 1) {
            if (isSung && i <= hold) syllable.Hold = std::ssize(syllable.Spectra);
            syllable.Spectra.push_back(SpectrumAt(speech, start + i * spectrumStep, phoneClass.VoicedBelowHertz));
        }
        start += phoneClass.Seconds;
    }
    // The vowel is heard to start only when it has gained strength.
    const double strong = SpectrumLevel(syllable.Spectra[syllable.Hold]) / 3;
    while (SpectrumLevel(syllable.Spectra[syllable.VowelStart]) < strong) ++syllable.VowelStart;
    return syllable;
}

}  // namespace

double SpectrumLevel(const SpectrumRec& spectrum) {
    const auto bands = std::span(spectrum.Level).subspan(1);
    return std::sqrt(std::inner_product(bands.begin(), bands.end(), bands.begin(), 1e-20) / 2);
}

std::vector<std::vector<std::string>> Pronounce(std::span<const std::string> words) {
    std::string script = R"(
(voice_kal_diphone)
(define (syllables word) (car (cddr (lex.lookup word nil))))
(define (without_apostrophes word) (apply string-append (delq (intern "'") (symbolexplode word))))
(define (pronounce word)
  (mapcar (lambda (syllable) (mapcar (lambda (phone) (format t "%s " phone)) (car syllable)) (format t "|"))
          (or (syllables word) (syllables (without_apostrophes word))))
  (format t "\n"))
)";
    for (const std::string& word : words) script += "(pronounce " + SchemeString(word) + ")\n";
    std::istringstream output(FestivalFolder().Run(script));

    std::vector<std::vector<std::string>> pronunciations(words.size());
    for (std::vector<std::string>& syllables : pronunciations) {
        std::string line;
        std::getline(output, line);
        std::istringstream stream(line);
        for (std::string phones; std::getline(stream, phones, '|');) syllables.push_back(phones);
    }
    return pronunciations;
}

std::vector<const SyllableRec*> SyllablesOf(std::span<const std::string> phones) {
    static std::mutex mutex;
    static std::map<std::string, SyllableRec> known;
    const std::scoped_lock lock(mutex);

    std::set<std::string> missing(phones.begin(), phones.end());
    std::erase_if(missing, [](const std::string& text) { return known.contains(text); });
    if (!missing.empty()) {
        const FestivalFolder folder;
        const auto file = [&](const std::string& text) { return folder.File(text + ".wav"); };
        std::string script = "(voice_kal_diphone)\n";
        for (const std::string& text : missing) script += SpeakingScript(SplitPhones(text), file(text));
        folder.Run(script);
        for (const std::string& text : missing) {
            known[text] = AnalyzeSyllable(ReadWaveSignal(file(text)), SplitPhones(text));
        }
    }

    std::vector<const SyllableRec*> syllables;
    for (const std::string& text : phones) syllables.push_back(&known.at(text));
    return syllables;
}

}  // namespace sonavo::tools
