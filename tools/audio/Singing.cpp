#include "audio/Singing.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

#include "audio/Syllables.h"
#include "audio/Vocoder.h"

namespace sonavo::tools {
namespace {

constexpr int glideFrames = 6;
constexpr int releaseFrames = 8;
constexpr double vibratoHertz = 5.2;
constexpr double vibratoCents = 2;  // enough to sound alive; learners are judged against this pitch
constexpr double tremoloDepth = 0.04;

const std::map<std::string, std::string> solfegePhones = {
    {"do", "d ow"}, {"di", "d iy"}, {"ra", "r aa"}, {"re", "r ey"}, {"ri", "r iy"}, {"me", "m ey"},
    {"mi", "m iy"}, {"fa", "f aa"}, {"fi", "f iy"}, {"se", "s ey"}, {"so", "s ow"}, {"sol", "s ow l"},
    {"si", "s iy"}, {"le", "l ey"}, {"la", "l aa"}, {"li", "l iy"}, {"te", "t ey"}, {"ti", "t iy"},
};

/// The notes that one syllable is sung on.
struct MelismaRec {
    std::span<const SungNoteRec> Notes;
    std::string Letters;
    bool EndsWord;
};

int FrameAt(double seconds) { return static_cast<int>(std::lround(seconds / spectrumStep)); }

std::string LettersOf(const std::string& text) {
    std::string letters;
    for (const unsigned char letter : text) {
        if (std::isalpha(letter) || (letter == '\'' && !letters.empty())) letters += std::tolower(letter);
    }
    return letters;
}

std::vector<MelismaRec> GroupBySyllable(std::span<const SungNoteRec> notes) {
    std::vector<MelismaRec> melismas;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const std::string letters = LettersOf(notes[i].Text);
        const bool followsOn = i > 0 && FrameAt(notes[i].Start - notes[i - 1].Start - notes[i - 1].Length) <= 1;
        if (letters.empty() && followsOn) {
            melismas.back().Notes = {melismas.back().Notes.data(), melismas.back().Notes.size() + 1};
        } else {
            melismas.push_back({notes.subspan(i, 1), letters.empty() ? "ah" : letters, !notes[i].Text.ends_with('-')});
        }
    }
    return melismas;
}

/// Shares the syllables that the dictionary gives a word among the `count` that the song gives it.
std::vector<std::string> FitSyllables(std::vector<std::string> syllables, std::size_t count) {
    while (syllables.size() > count) {
        syllables[syllables.size() - 2] += syllables.back();
        syllables.pop_back();
    }
    return syllables;
}

/// The phones of each syllable: from its word, or from its own letters if the word is too short in the dictionary.
std::vector<std::string> PhonesOf(std::span<const MelismaRec> melismas, DictionEnum diction) {
    std::vector<std::string> phones(melismas.size());
    std::vector<std::pair<std::size_t, std::size_t>> words;  // first syllable and count
    std::vector<std::string> questions;                      // each word, then its syllables
    for (std::size_t first = 0, end = 0; first < melismas.size(); first = end) {
        std::string word = melismas[end++].Letters;
        while (end < melismas.size() && !melismas[end - 1].EndsWord) word += melismas[end++].Letters;
        if (diction == DictionEnum::solfege && end == first + 1 && solfegePhones.contains(word)) {
            phones[first] = solfegePhones.at(word);
            continue;
        }
        words.emplace_back(first, end - first);
        questions.push_back(word);
        for (std::size_t i = first; i < end; ++i) questions.push_back(melismas[i].Letters);
    }
    if (words.empty()) return phones;

    const std::vector<std::vector<std::string>> answers = Pronounce(questions);
    auto answer = answers.begin();
    for (const auto& [first, count] : words) {
        const std::vector<std::string> whole = FitSyllables(*answer++, count);
        for (std::size_t i = 0; i < count; ++i, ++answer) {
            phones[first + i] = whole.size() == count ? whole[i] : FitSyllables(*answer, 1).at(0);
        }
    }
    return phones;
}

/// Which of the syllable's spectra sounds in each of `length` frames: the vowel is held, or else all is hurried.
int SpectrumIndex(const SyllableRec& syllable, int frame, int length) {
    const int natural = std::ssize(syllable.Spectra) - syllable.VowelStart;
    const int index = syllable.VowelStart + frame;
    if (length < natural) return syllable.VowelStart + frame * natural / length;
    return index <= syllable.Hold ? index : std::max(syllable.Hold, index - (length - natural));
}

/// All vowels are held at one level, and nothing before or after stands out above it.
double LevelOf(const SyllableRec& syllable, int index) {
    const double relative = SpectrumLevel(syllable.Spectra[index]) / SpectrumLevel(syllable.Spectra[syllable.Hold]);
    return speechLoudness * std::min(relative, 1.1);
}

/// Lays one syllable into the frames: its consonants from `begin`, its vowel from `vowel`, and all over by `end`.
void PlaceSyllable(std::span<VoiceFrameRec> frames, const SyllableRec& syllable, const MelismaRec& melisma, int begin,
                   int vowel, int end) {
    std::size_t note = 0;
    for (int frame = begin; frame < end; ++frame) {
        while (note + 1 < melisma.Notes.size() && frame >= FrameAt(melisma.Notes[note + 1].Start)) ++note;
        const int index = frame < vowel ? (frame - begin) * syllable.VowelStart / (vowel - begin)
                                        : SpectrumIndex(syllable, frame - vowel, end - vowel);
        const double edge =
            std::min({1.0, (frame - begin + 1) / 3.0, static_cast<double>(end - frame) / releaseFrames});
        const double sway = std::sin(twoPi * vibratoHertz * frame * spectrumStep);
        frames[frame].Spectrum = &syllable.Spectra[index];
        frames[frame].Hertz = Hertz(melisma.Notes[note].Pitch) * std::exp2(vibratoCents * sway / 1200);
        frames[frame].Level = LevelOf(syllable, index) * melisma.Notes[note].Gain * edge * (1 + tremoloDepth * sway);
    }
}

/// Slides into each new pitch, arriving on time.
void Glide(std::span<VoiceFrameRec> frames) {
    for (std::size_t frame = 0; frame + glideFrames < frames.size(); ++frame) {
        const auto ahead = frames.subspan(frame, glideFrames);
        if (!std::ranges::all_of(ahead, [](const VoiceFrameRec& next) { return next.Spectrum != nullptr; })) continue;
        double sum = 0;
        for (const VoiceFrameRec& next : ahead) sum += next.Hertz;
        frames[frame].Hertz = sum / glideFrames;
    }
}

}  // namespace

Signal Sing(std::span<const SungNoteRec> notes, DictionEnum diction, SingerEnum singer) {
    if (notes.empty()) return {};
    const std::vector<MelismaRec> melismas = GroupBySyllable(notes);
    const std::vector<const SyllableRec*> syllables = SyllablesOf(PhonesOf(melismas, diction));

    std::vector<VoiceFrameRec> frames(FrameAt(notes.back().Start + notes.back().Length) + 1);
    // From the end backward, since each syllable must be over when the next one's consonants begin.
    int nextBegin = std::ssize(frames);
    for (std::size_t i = melismas.size(); i-- > 0;) {
        const SungNoteRec& last = melismas[i].Notes.back();
        const int end = std::min(FrameAt(last.Start + last.Length), nextBegin);
        const int due = FrameAt(melismas[i].Notes.front().Start);
        const int earliest = i == 0 ? 0 : (FrameAt(melismas[i - 1].Notes.back().Start) + 2 * due) / 3;
        const int begin = std::max(due - syllables[i]->VowelStart, earliest);
        const int vowel = i == 0 ? begin + syllables[i]->VowelStart : due;
        PlaceSyllable(frames, *syllables[i], melismas[i], begin, vowel, end);
        nextBegin = begin;
    }
    Glide(frames);
    return RenderVoice(frames, singer == SingerEnum::female ? 1.18 : 1.0);
}

}  // namespace sonavo::tools
