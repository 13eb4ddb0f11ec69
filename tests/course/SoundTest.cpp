#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "base/MidiFile.h"
#include "base/Ogg.h"
#include "base/Random.h"
#include "course/Course.h"
#include "engine/Detector.h"
#include "engine/Pitch.h"
#include "screens/lesson/LessonTexts.h"

namespace sonavo {
namespace {

using testing::HasSubstr;

struct StruckKeyRec {
    double Position;
    int Key;
    bool Drum;
};

struct AccompanimentRec {
    std::vector<StruckKeyRec> Keys;
    double End = 0;
    bool OpensWithTempo = false;
};

AccompanimentRec ReadAccompaniment(int lesson) {
    const Bytes bytes = ReadFile(LessonFolder(lesson) / accompanimentFileName, largestMidiFile).value();
    const MidiFileRec file = ParseMidiFile(bytes).value();
    AccompanimentRec accompaniment;
    MidiTrackWalker walker(file.Tracks.at(0));
    while (const auto message = walker.Next()) {
        const double position = accompaniment.End = 1.0 * walker.Tick() * quarterNoteLength / file.Division;
        if (message->IsMeta(metaTempo)) accompaniment.OpensWithTempo = position == 0;
        if (message->StartsNote())
            accompaniment.Keys.push_back({position, message->Data1, message->Channel() == midiDrumChannel});
    }
    return accompaniment;
}

bool FitsTheGuitar(const StruckKeyRec& key) {
    SoundEnum chord = noSound;
    for (const NoteRec& strum : std::span(Tables.Chords).first(Tables.ChordCount)) {
        if (strum.BeatPos <= key.Position) chord = strum.ChordSound;
    }
    const ChordQualityRec* quality = ChordQualityOf(chord);
    return quality && std::ranges::any_of(quality->Tones,
                                          [&](int tone) { return (chord - quality->OnC + tone - key.Key) % 12 == 0; });
}

TEST(SoundTest, TheBandBeginsAndEndsWithTheSongAndPlaysItsChords) {
    for (int lesson = 1; lesson <= lastIntervalLesson; ++lesson) {
        SCOPED_TRACE(LessonTitles[lesson]);
        LoadBuiltLesson(lesson);
        const auto [keys, end, opensWithTempo] = ReadAccompaniment(lesson);
        EXPECT_TRUE(opensWithTempo);
        EXPECT_EQ(keys.at(0).Position, 0);
        EXPECT_EQ(end, Tables.Notes[Tables.NoteCount].BeatPos);
        EXPECT_EQ(std::ranges::all_of(keys, &StruckKeyRec::Drum), LoadedLessonIsRandom());
        for (const StruckKeyRec& key : keys) EXPECT_TRUE(key.Drum || FitsTheGuitar(key)) << key.Position;
    }
}

/// As the sources ask for them, in the words of the sample screen.
std::vector<std::string> CastOf(int lesson) {
    for (const Path& source : std::filesystem::directory_iterator(LESSON_SOURCES)) {
        if (source.extension() != ".abc" || std::stoi(source.filename()) != lesson) continue;
        const std::string text = *ReadTextFile(source, largestLessonText);
        const std::size_t start = text.find("%%sample");
        const std::string cast = text.substr(start, text.find('\n', start) - start);
        const auto has = [&](std::string_view word) { return cast.find(word) != std::string::npos; };
        return {has("male")    ? "Voice: Male"
                : has("flute") ? "Voice: Flute"
                               : "Voice: Mute",
                has("guitar") ? "GuitarChords: On" : "GuitarChords: Off",
                has("band") ? "Accompaniment: On" : "Accompaniment: Off",
                has("counting") ? "RhythmClickVoice;"
                : has("clicks") ? "RhythmClick;"
                                : "noClicks;"};
    }
    throw std::runtime_error("the lesson has no source");
}

TEST(SoundTest, SamplesAreWhatTheSampleScreenAnnounces) {
    const std::map<KeyEnum, std::string> keyNames{{keyC, "C"}, {keyD, "D"}, {keyF, "F"}, {keyG, "G"}, {keyA, "A"}};
    constexpr int pauseBeforeRestartMs = 20'000;
    for (const int lesson : Exercises()) {
        SCOPED_TRACE(LessonTitles[lesson]);
        LoadBuiltLesson(lesson);
        const LessonSampleRec announced = DescribeLessonSample(lesson);
        const std::optional<Bytes> file = ReadFile(LessonFolder(lesson) / sampleFileName, largestOggClip);
        ASSERT_EQ(file.has_value(), announced.Recorded);
        if (!file) continue;

        const std::string caption = announced.Lines.at(0) + announced.Lines.at(1) + ";";
        EXPECT_THAT(caption, HasSubstr("Tempo: " + std::to_string(Options.Tempo) +
                                       ";  Key: " + keyNames.at(Song.SongKey) + " "));
        for (const std::string& setting : CastOf(lesson)) EXPECT_THAT(caption, HasSubstr(setting));

        const PcmRec sample = DecodeOgg(*file).value();
        const double lengthMs = 1000.0 * sample.Samples.size() / sample.Rate;
        EXPECT_EQ(sample.Channels, 1);
        EXPECT_NEAR(lengthMs, Tables.Notes[Tables.NoteCount].StartMs, 2000);
        EXPECT_LT(lengthMs, announced.LengthMs + pauseBeforeRestartMs);
    }
}

/// The pitch at a time, measured as the program measures the microphone.
double PitchAt(const PcmRec& sample, double timeMs) {
    std::array<int16_t, windowSamples> window{};
    const double step = 1.0 * sample.Rate / sampleRate;
    const double first = timeMs * sample.Rate / 1000 - windowSamples / 2 * step;
    for (int index = 0; index < windowSamples; ++index) {
        const double at = first + index * step;
        const auto before = static_cast<std::size_t>(std::max(at, 0.0));
        if (before + 1 >= sample.Samples.size()) break;
        const double share = at - before;
        window[index] = static_cast<int16_t>(sample.Samples[before] * (1 - share) + sample.Samples[before + 1] * share);
    }
    std::array<int16_t, windowSamples> smoothed{};
    double previousPeriod = 0;
    return MeasureWindow(window, smoothed, previousPeriod).Frequency;
}

TEST(SoundTest, SamplesSingTheLessonInItsKeyAndVoice) {
    constexpr double longEnoughMs = 250;
    constexpr double centsInTune = 50;
    constexpr double shareInTune = 0.9;
    for (const int lesson : Exercises()) {
        if (!DescribeLessonSample(lesson).Recorded) continue;
        const std::vector<std::string> cast = CastOf(lesson);
        const bool male = cast[0] == "Voice: Male";
        // A detector that hears one voice cannot pick the tune out of chords.
        if (cast[0] == "Voice: Mute" || cast[1] == "GuitarChords: On" || cast[2] == "Accompaniment: On") continue;
        SCOPED_TRACE(LessonTitles[lesson]);
        // The performance was rehearsed thus, and so the random pitches are the same.
        SeedRandom(lesson);
        LoadBuiltLesson(lesson, male ? TessituraEnum::medium : TessituraEnum::high);
        const PcmRec sample =
            DecodeOgg(ReadFile(LessonFolder(lesson) / sampleFileName, largestOggClip).value()).value();

        int measured = 0, inTune = 0;
        for (const NoteRec& note : LoadedMelody()) {
            if (note.IsRest() || note.ContinuesTie() || note.LengthMs < longEnoughMs) continue;
            const double middleMs = note.StartMs + note.LengthMs / 2.0;
            const double found = PitchAt(sample, middleMs);
            ++measured;
            if (IsPitch(found) && std::abs(1200 * std::log2(found / PitchFrequency(note.Pitch))) < centsInTune)
                ++inTune;
        }
        EXPECT_GT(measured, 0);
        EXPECT_GE(inTune, shareInTune * measured) << inTune << " of " << measured;
    }
}

}  // namespace
}  // namespace sonavo
