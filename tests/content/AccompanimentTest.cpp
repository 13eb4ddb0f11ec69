#include "ContentTest.h"
#include "base/Units.h"
#include "base/Wave.h"
#include "content/Accompaniment.h"
#include "content/MidiCopy.h"

namespace sonavo {
namespace {

namespace fs = std::filesystem;

Bytes Copy(const Bytes& file, const MidiChangesRec& changes) { return TransposeMidi(*ParseMidiFile(file), changes); }

TEST(MidiCopy, ChangesOnlyNotesTempoAndKey) {
    const auto song = [](int tempo, int laterTempo, int8_t sharps, uint8_t middle, uint8_t low) {
        return TestMidi({TestTrack().Tempo(tempo).Signature(sharps).Tempo(laterTempo, 100),
                         TestTrack()
                             .Event(0, {midiSystemExclusive, 2, 0x7E, 0xF7})
                             .Event(0, {midiNoteOn, middle, 64})
                             .Text(5, metaText, "running status goes on")
                             .Event(10, {middle, 0})
                             .Note(20, 10, low)
                             .Note(20, 10, 36, 64, midiDrumChannel)});
    };
    EXPECT_EQ(Copy(song(120, 120, -7, 60, 2), {0, 500}), song(120, 120, -7, 60, 2));
    EXPECT_EQ(Copy(song(120, 90, 2, 60, 2), {-3, 1000}), song(60, 60, 5, 57, 11));
    EXPECT_EQ(Copy(song(120, 90, -1, 120, 2), {12, 600}), song(100, 100, -1, 120, 14));
}

TEST(MidiCopy, AFileThatStartsWithoutATempoGetsOne) {
    const TestTrack notes = TestTrack().Note(0, 100, 60);
    EXPECT_EQ(Copy(TestMidi({notes}), {0, 1000}), TestMidi({TestTrack().Tempo(60).Note(0, 100, 60)}));
    EXPECT_EQ(Copy(TestMidi({TestTrack().Tempo(90, 50), notes}), {0, 1000}),
              TestMidi({TestTrack().Tempo(60).Tempo(60, 50), notes}));
}

TEST(MidiCopy, ChunksStayWholeWhenPaddingOrADamagedEventIsDropped) {
    const Bytes first = TestTrack().Tempo(120).Encode();
    const Bytes second = {0, midiNoteOn, 60, 64};
    std::vector<Bytes> tracks = {first, second};
    tracks[0].insert(tracks[0].end(), 3, 0);
    tracks[1].insert(tracks[1].end(), {0, midiMeta, metaText, 0xFF, 0xFF, 0x7F});
    EXPECT_EQ(Copy(EncodeMidiFile(1, 480, tracks), {}), EncodeMidiFile(1, 480, std::vector{first, second}));
}

class AccompanimentTest : public ContentTest {
protected:
    static void PutMidi(int lesson, const Bytes& midi) { PutFile(LessonFolder(lesson) / accompanimentFileName, midi); }

    /// Four minutes at 120 beats a minute: a short note every second bar.
    static Bytes LongSong() {
        TestTrack song = TestTrack().Tempo(120);
        for (int bar = 0; bar < 120; bar += 2) song.Note(bar * 4 * testQuarter, testQuarter, 69);
        return TestMidi({song});
    }

    static std::vector<Path> CacheFiles(int lesson) {
        std::vector<Path> files;
        for (const auto& entry : fs::directory_iterator(LessonFolder(lesson))) {
            if (entry.path().native().ends_with("_Accompaniment.wav")) files.push_back(entry.path().filename());
        }
        return files;
    }

    static double SecondsToFirstSound(const Path& wave) {
        const Bytes file = *ReadFile(wave, largestWaveFile);
        const std::vector<int16_t> samples = DecodeSamples(ByteSpan(file).subspan(44));
        const auto loud = std::ranges::find_if(samples, [](int sample) { return std::abs(sample) > 30; });
        return static_cast<double>(loud - samples.begin()) / sampleRate;
    }
};

TEST_F(AccompanimentTest, CacheNames) {
    EXPECT_EQ(AccompanimentCacheName(60, 0), "A060_00_Accompaniment.wav");
    EXPECT_EQ(AccompanimentCacheName(120, -5), "A120_0-5_Accompaniment.wav");
    EXPECT_EQ(AccompanimentCacheName(95, -12), "A095_-1-2_Accompaniment.wav");
    EXPECT_EQ(AccompanimentCacheName(200, 12), "A200_12_Accompaniment.wav");
}

TEST_F(AccompanimentTest, OnlyAMissingOrStuntedFileIsRendered) {
    PutMidi(10, ScaleMidi());
    const Path cache = ResourceDir / "Lesson7/A060_00_Accompaniment.wav";
    ASSERT_EQ(PrepareAccompaniment(10, 60, 0), cache);
    const std::uintmax_t size = fs::file_size(cache);
    fs::resize_file(cache, 5760);
    PrepareAccompaniment(10, 60, 0);
    EXPECT_EQ(fs::file_size(cache), 5760u);
    fs::resize_file(cache, 5759);
    PrepareAccompaniment(10, 60, 0);
    EXPECT_EQ(fs::file_size(cache), size);
}

TEST_F(AccompanimentTest, AFavoriteKeepsTheSilenceBeforeItsFirstNote) {
    const Bytes lateStart = TestMidi({TestTrack().Note(3 * testQuarter, testQuarter, 69, 100)});
    PutMidi(117, lateStart);
    EXPECT_NEAR(SecondsToFirstSound(*PrepareAccompaniment(117, 90, 0)), 2, 0.02);
}

TEST_F(AccompanimentTest, AFailureStopsALessonButNotAFavorite) {
    Bytes wrongId = ScaleMidi(), wrongTrackId = ScaleMidi();
    wrongId[0] = wrongTrackId[14] = 'X';
    const std::pair<Bytes, int> cases[] = {
        {Bytes(100, 'x'), 11536}, {wrongId, 11518}, {wrongTrackId, 11520}, {TestMidi({TestTrack()}, 1, 0), 7281}};
    ExpectStop(11512, [] { PrepareAccompaniment(10, 60, 0); });
    for (const auto& [midi, stopNumber] : cases) {
        PutMidi(10, midi);
        ExpectStop(stopNumber, [] { PrepareAccompaniment(10, 60, 0); });
        PutMidi(117, midi);
        EXPECT_EQ(PrepareAccompaniment(117, 60, 0), std::nullopt);
        EXPECT_FALSE(fs::exists(LessonFolder(117) / AccompanimentCacheName(60, 0)));
    }
}

TEST_F(AccompanimentTest, ALongSongIsRenderedAsFarAsATakeCanGoAtTheChosenTempo) {
    PutMidi(117, LongSong());
    const Path cache = PrepareAccompaniment(117, 60, 0).value();
    // At 60 the song lasts eight minutes: a bar of 4/4 to count off, and a take.
    EXPECT_EQ(fs::file_size(cache), 44u + 2 * (4 + 300) * sampleRate);
    const auto written = fs::last_write_time(cache);
    EXPECT_EQ(PrepareAccompaniment(117, 60, 0), cache);
    EXPECT_EQ(fs::last_write_time(cache), written) << "the cut file counts as a complete one";
}

// The slowest and widest bar that an import writes counts off for 768 s; a count-off of a text changed by hand may be
// longer still, but its rendering stops where it could no longer be read back.
TEST_F(AccompanimentTest, ARenderingIsNeverTooLargeToBeLoaded) {
    Song.MeterNumerator = 32;
    Song.MeterDenominator = 1;
    EXPECT_EQ(AccompanimentSeconds(10), 768 + takeSeconds);
    Song.MeterNumerator = 1000;
    EXPECT_LE(44 + AccompanimentSeconds(1) * 2 * sampleRate, largestWaveFile);
    EXPECT_GT(44 + AccompanimentSeconds(1) * 2 * sampleRate, largestWaveFile - 2 * sampleRate);
}

TEST_F(AccompanimentTest, ARenderingGivenUpLeavesNoCacheFile) {
    PutMidi(117, LongSong());
    ASSERT_EQ(BeginAccompaniment(117, 120, 0), AccompanimentEnum::rendering);
    ASSERT_EQ(StepAccompaniment(), AccompanimentEnum::rendering);
    const double progress = AccompanimentProgress();
    EXPECT_GT(progress, 0);
    ASSERT_EQ(StepAccompaniment(), AccompanimentEnum::rendering);
    EXPECT_GT(AccompanimentProgress(), progress);
    ASSERT_EQ(BeginAccompaniment(117, 90, 0), AccompanimentEnum::rendering) << "a new tempo supersedes the last";
    ASSERT_EQ(StepAccompaniment(), AccompanimentEnum::rendering);
    CancelAccompaniment();
    EXPECT_THAT(CacheFiles(117), testing::IsEmpty());
    EXPECT_EQ(PrepareAccompaniment(117, 120, 0), LessonFolder(117) / AccompanimentCacheName(120, 0));
    EXPECT_THAT(CacheFiles(117), testing::ElementsAre(AccompanimentCacheName(120, 0)));
}

}  // namespace
}  // namespace sonavo
