/// make-sounds RESOURCES: writes the sound bank, the loading tune and the falling drop below the resource folder.
#include <algorithm>
#include <functional>
#include <iostream>

#include "audio/Instruments.h"
#include "audio/Parallel.h"
#include "audio/Singing.h"
#include "audio/SoundFile.h"
#include "audio/Speech.h"
#include "frame/SoundFileNames.h"
#include "make-sounds/Tune.h"

namespace sonavo::tools {
namespace {

constexpr double noteSeconds = 7;  // a whole note at the slowest tempo of the course
constexpr double chordSeconds = 4.5;

/// Notes and chords have next to nothing above 10 kHz, and at this rate load in half the time and memory.
constexpr int noteRate = sampleRate / 2;

/// Notes play at half gain unless they are marked loud, and should then match the speech.
constexpr double noteGain = 1.7;

/// The longest that a count may take to reach its vowel and still be heard on the beat.
constexpr double countLeadSeconds = 0.06;

constexpr std::array<const char*, 12> sharpSyllables{"Do", "Di", "Re", "Ri", "Mi", "Fa",
                                                     "Fi", "So", "Si", "La", "Li", "Ti"};
constexpr std::array<const char*, 12> flatSyllables{"Do", "Ra", "Re", "Me", "Mi", "Fa",
                                                    "Se", "So", "Le", "La", "Te", "Ti"};

constexpr std::array numberWords{"One.",   "Two.",   "Three.", "Four.", "Five.",   "Six.",
                                 "Seven.", "Eight.", "Nine.",  "Ten.",  "Eleven.", "Twelve."};

constexpr std::pair<SoundEnum, const char*> offBeatWords[] = {
    {spokenAnd, "And."}, {spokenE, "E."}, {spokenA, "Uh."}, {spokenTupletMiddle, "Trip."}, {spokenTupletEnd, "Let."},
};

constexpr std::pair<SoundEnum, const char*> feedbackLines[] = {
    {purrinFeedbackHmmm, "Well, that was not it yet. Try again, okay?"},
    {purrinFeedbackOkay, "Okay. I am pretty sure you can improve that score."},
    {purrinFeedbackGood, "That was good. Thumbs up!"},
    {purrinFeedbackVeryGood, "Very good! I am clapping for you."},
    {purrinFeedbackExcellent, "Excellent! That makes me jump for joy!"},
};

struct RecipeRec {
    std::string Name;
    int Rate;
    std::function<Signal()> Make;
};

const std::array<std::string, soundCount> fileNames = SoundFileNames();

Signal SungNote(int pitch, bool flat) {
    const char* syllable = (flat ? flatSyllables : sharpSyllables)[(pitch - maleNotes.LowestPitch) % 12];
    const SungNoteRec note{syllable, pitch, 0, noteSeconds};
    return Sing({&note, 1}, DictionEnum::solfege);
}

void AddNotes(std::vector<RecipeRec>& recipes) {
    const auto add = [&](SoundEnum sound, const std::function<Signal()>& make) {
        recipes.push_back({fileNames[sound], noteRate, [make] {
                               Signal note = make();
                               SetLoudness(note, speechLoudness * noteGain);
                               return note;
                           }});
    };
    for (const auto& [run, instrument] :
         {std::pair{fluteNotes, &FluteNote}, {shortFluteNotes, &ShortFluteNote}, {sineNotes, &SineNote}}) {
        for (int pitch = run.LowestPitch; pitch <= run.HighestPitch(); ++pitch) {
            add(NoteSound(run, pitch), std::bind(instrument, pitch, noteSeconds));
        }
    }
    for (int pitch = maleNotes.LowestPitch; pitch <= maleNotes.HighestPitch(); ++pitch) {
        add(MaleSound(pitch, false), [=] { return SungNote(pitch, false); });
        if (MaleSound(pitch, true) == MaleSound(pitch, false)) continue;
        add(MaleSound(pitch, true), [=] { return SungNote(pitch, true); });
    }
}

void AddChords(std::vector<RecipeRec>& recipes) {
    for (const ChordQualityRec& quality : chordQualities) {
        for (int root = 0; root < 12; ++root) {
            const SoundEnum chord = SoundAfter(quality.OnC, root);
            recipes.push_back({fileNames[chord], noteRate, [=] { return GuitarChord(chord, chordSeconds); }});
        }
    }
}

/// A word is heard where its vowel starts, so only the end of a long first consonant is kept.
Signal OnTheBeat(Signal word) {
    Resonator vowelBand(700, 600);
    Signal vowels = word;
    for (float& sample : vowels) sample = static_cast<float>(vowelBand.Filter(sample));
    const std::vector<double> levels = LevelCurve(vowels);
    const double loud = std::ranges::max(levels) / 4;
    const auto vowel = std::ranges::find_if(levels, [&](double level) { return level >= loud; }) - levels.begin();
    word.erase(word.begin(), word.begin() + SampleCount(vowel * levelCurveStep - countLeadSeconds));
    FadeEnds(word, 0.004, 0);
    return word;
}

void AddSpeech(std::vector<RecipeRec>& recipes) {
    std::vector<SoundEnum> sounds;
    std::vector<SpeechRec> lines;
    const auto add = [&](SoundEnum sound, const char* text) {
        sounds.push_back(sound);
        lines.push_back({text});
    };
    for (int i = 0; i < std::ssize(numberWords); ++i) add(SpokenCountSound(i + 1), numberWords[i]);
    for (const auto& [sound, text] : offBeatWords) add(sound, text);
    const std::size_t counts = lines.size();
    for (const auto& [sound, text] : feedbackLines) add(sound, text);

    const std::vector<Signal> clips = Speak(lines);
    for (std::size_t i = 0; i < clips.size(); ++i) {
        const Signal clip = i < counts ? OnTheBeat(clips[i]) : clips[i];
        // A recipe may be made more than once, so it hands out copies.
        recipes.push_back(
            {fileNames[sounds[i]], sampleRate, [=] { return clip; }});  // NOLINT(performance-no-automatic-move)
    }
}

void MakeSounds(const Path& resources) {
    std::vector<RecipeRec> recipes{
        {std::string(loadingTuneName), sampleRate, LoadingTune},
        {"Sounds/PurrinBlop.wav", sampleRate, WaterDrop},
    };
    for (const SoundEnum click : {countNumClick, countQuarterClick, countAndClick}) {
        recipes.push_back({fileNames[click], sampleRate, [=] { return Click(click); }});
    }
    AddNotes(recipes);
    AddChords(recipes);
    AddSpeech(recipes);
    ForEachInParallel(recipes.size(), [&](std::size_t i) {
        WriteSound(resources / recipes[i].Name, recipes[i].Make(), recipes[i].Rate);
    });
}

}  // namespace
}  // namespace sonavo::tools

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make-sounds RESOURCES\n";
        return 2;
    }
    try {
        sonavo::tools::MakeSounds(argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "make-sounds: " << error.what() << '\n';
        return 1;
    }
}
