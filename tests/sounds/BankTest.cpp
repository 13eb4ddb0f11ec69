#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <set>

#include "Listening.h"
#include "audio/Parallel.h"
#include "frame/SoundFileNames.h"

namespace sonavo::tools {
namespace {

using testing::IsSupersetOf;

constexpr int c2 = 3, c3 = 15, c4 = 27;

/// The amplitude at one pitch during the first second.
double AmplitudeAt(const Signal& signal, int pitch) {
    constexpr int stride = 10;  // the strings' fundamentals need no more
    std::complex<double> sum;
    for (int i = 0; i < sampleRate; i += stride) {
        const double window = 1 - std::cos(twoPi * i / sampleRate);
        sum += window * signal[i] * std::polar(1.0, twoPi * Hertz(pitch) * i / sampleRate);
    }
    return 2 * std::abs(sum) * stride / sampleRate;
}

/// The longest common subsequence of the vocabulary's words and those heard.
int WordsHeardInOrder(std::span<const std::string> vocabulary, std::span<const std::string> heard) {
    std::vector<int> best(heard.size() + 1);
    for (const std::string& entry : vocabulary) {
        const std::vector<int> before = best;
        for (std::size_t i = 0; i < heard.size(); ++i) {
            best[i + 1] = std::max({best[i], before[i + 1], before[i] + entry.starts_with(heard[i] + " ")});
        }
    }
    return best.back();
}

TEST(SoundNumbers, PitchesOutsideARunPlayInItsNearestOctave) {
    EXPECT_EQ(FluteSound(c4), fluteC4);
    EXPECT_EQ(FluteSound(0), fluteA2);
    EXPECT_EQ(FluteSound(-14), fluteG2);
    EXPECT_EQ(FluteSound(c4 + 38), fluteD6);
    EXPECT_EQ(MaleSound(c4 + 21, true), maleA4La);
    EXPECT_EQ(MaleSound(c4 + 24, false), maleC5Do);
    EXPECT_EQ(MaleSound(c4 + 22, true), maleBes4Te);
    EXPECT_EQ(SpokenCountSound(13), countNumClick);
}

TEST(SoundNumbers, ChordsGoByTheirExactNames) {
    EXPECT_EQ(ChordNameToSound("C"), 160);
    EXPECT_EQ(ChordNameToSound("Bm7"), 219);
    EXPECT_EQ(ChordNameToSound("Cdim"), 280);
    EXPECT_EQ(ChordNameToSound("BmM7"), 375);
    EXPECT_EQ(ChordNameToSound("Dbm"), ChordNameToSound("C#m"));
    for (const char* name : {"", "c", "H", "C ", "Cm77", "m"}) EXPECT_EQ(ChordNameToSound(name), noSound) << name;
    EXPECT_EQ(ChordName(TransposeChord(ChordNameToSound("C7"), -14), true), "Bb7");
    EXPECT_EQ(TransposeChord(noSound, 3), noSound);
}

TEST(SoundBank, EverySoundHasAFileOfItsOwnThatStartsAtOnceAndNeitherClipsNorClicks) {
    const auto names = SoundFileNames();
    ForEachInParallel(soundCount, [&](std::size_t sound) {
        if (names[sound].empty()) return;
        SCOPED_TRACE(names[sound]);
        EXPECT_EQ(std::ranges::count(names, names[sound]), 1);
        const Signal signal = ReadBankSound(static_cast<SoundEnum>(sound));
        EXPECT_THAT(Peak(signal), testing::AllOf(testing::Gt(0.15), testing::Lt(0.98)));
        EXPECT_GT(Peak(std::span(signal).first(std::min(signal.size(), SampleCount(0.13)))), 0.06);
        EXPECT_LT(std::abs(signal.front()), 0.02);
        EXPECT_LT(std::abs(signal.back()), 0.02);
    });
}

TEST(SoundBank, EveryNoteHoldsItsPitchWithinFiveCents) {
    std::set<std::pair<SoundEnum, int>> notes;
    for (const NoteRunRec& run : {fluteNotes, shortFluteNotes, sineNotes, maleNotes}) {
        for (int pitch = run.LowestPitch; pitch <= run.HighestPitch(); ++pitch) {
            notes.emplace(NoteSound(run, pitch), pitch);
            if (run.First == maleNotes.First) notes.emplace(MaleSound(pitch, true), pitch);
        }
    }
    ForEachInParallel(notes.size(), [&](std::size_t i) {
        const auto [sound, pitch] = *std::next(notes.begin(), i);
        EXPECT_LT(WorstCents(ReadBankSound(sound), pitch, 0.3, 6.5), 5) << SoundFileNames()[sound];
    });
}

TEST(SoundBank, EveryChordSoundsItsTonesAndNoneBesideItsRoot) {
    for (const ChordQualityRec& quality : chordQualities) {
        ForEachInParallel(12, [&](int root) {
            const SoundEnum chord = SoundAfter(quality.OnC, root);
            const Signal signal = ReadBankSound(chord);
            const auto strength = [&](int tone) {
                const int pitch = c2 + (root + tone) % 12;
                return std::max({AmplitudeAt(signal, pitch + 12), AmplitudeAt(signal, pitch + 24)});
            };
            const double stranger = strength(quality.Tones[2] == 6 ? 2 : 1);  // not the fifth's own overtone
            for (const int tone : quality.Tones) EXPECT_GT(strength(tone), 5 * stranger) << ChordName(chord, false);
        });
    }
}

TEST(SoundBank, TheMaleVoiceSaysItsSyllables) {
    const std::vector<std::string> vocabulary{"do D OW", "di D IY", "ra R AA", "re R EY", "ri R IY", "me M EY",
                                              "mi M IY", "fa F AA", "fi F IY", "se S EY", "so S OW", "si S IY",
                                              "le L EY", "la L AA", "li L IY", "te T EY", "ti T IY"};
    for (const int octave : {c2, c3, c4}) {
        std::vector<Signal> clips;
        for (int pitch = octave; pitch < octave + 12; ++pitch) {
            for (const SoundEnum sound : std::set{MaleSound(pitch, false), MaleSound(pitch, true)}) {
                // The recogniser knows speech, so it gets the note without its long middle.
                Signal& clip = clips.emplace_back(ReadBankSound(sound));
                clip.erase(clip.begin() + SampleCount(0.25), clip.end() - SampleCount(0.15));
            }
        }
        const std::vector<std::string> heard = Recognize(clips, vocabulary);
        // It takes a sung "ee" for "ay" now and then, and more often the higher the note.
        EXPECT_GE(WordsHeardInOrder(vocabulary, heard), octave == c2 ? 15 : 11) << testing::PrintToString(heard);
    }
}

TEST(SoundBank, CountsAndPraiseAreUnderstood) {
    std::vector<Signal> counts, praise;
    for (int beat = 1; beat <= 12; ++beat) counts.push_back(ReadBankSound(SpokenCountSound(beat)));
    for (int grade = 0; grade <= 4; ++grade) praise.push_back(ReadBankSound(FeedbackSound(grade)));
    const std::vector<std::string> numbers{"one W AH N",  "two T UW",     "three TH R IY",         "four F AO R",
                                           "five F AY V", "six S IH K S", "seven S EH V AH N",     "eight EY T",
                                           "nine N AY N", "ten T EH N",   "eleven IH L EH V AH N", "twelve T W EH L V"};
    EXPECT_EQ(WordsHeardInOrder(numbers, Recognize(counts, numbers)), 12);
    EXPECT_THAT(Recognize(praise), IsSupersetOf({"again", "improve", "good", "clapping", "excellent"}));
}

}  // namespace
}  // namespace sonavo::tools
