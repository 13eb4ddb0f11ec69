#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "base/MidiFile.h"
#include "base/Ogg.h"
#include "course/Course.h"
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
    const Bytes bytes = ReadFile(LessonFolder(lesson) / accompanimentFileName).value();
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
    SoundEnum chord = NoSound;
    for (const NoteRec& strum : std::span(Chords).first(ChordCount)) {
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
        EXPECT_EQ(end, Notes[NoteCount].BeatPos);
        EXPECT_EQ(std::ranges::all_of(keys, &StruckKeyRec::Drum), LoadedLessonIsRandom());
        for (const StruckKeyRec& key : keys) EXPECT_TRUE(key.Drum || FitsTheGuitar(key)) << key.Position;
    }
}

/// As the sources ask for them, in the words of the sample screen.
std::vector<std::string> CastOf(int lesson) {
    for (const Path& source : std::filesystem::directory_iterator(LESSON_SOURCES)) {
        if (source.extension() != ".abc" || std::stoi(source.filename()) != lesson) continue;
        const std::string text = *ReadTextFile(source);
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
        const std::optional<Bytes> file = ReadFile(LessonFolder(lesson) / sampleFileName);
        ASSERT_EQ(file.has_value(), announced.Recorded);
        if (!file) continue;

        const std::string caption = announced.Lines.at(0) + announced.Lines.at(1) + ";";
        EXPECT_THAT(caption, HasSubstr("Tempo: " + std::to_string(Tempo) + ";  Key: " + keyNames.at(SongKey) + " "));
        for (const std::string& setting : CastOf(lesson)) EXPECT_THAT(caption, HasSubstr(setting));

        const PcmRec sample = DecodeOgg(*file).value();
        const double lengthMs = 1000.0 * sample.Samples.size() / sample.Rate;
        EXPECT_EQ(sample.Channels, 1);
        EXPECT_NEAR(lengthMs, Notes[NoteCount].StartMs, 2000);
        EXPECT_LT(lengthMs, announced.LengthMs + pauseBeforeRestartMs);
    }
}

}  // namespace
}  // namespace sonavo
