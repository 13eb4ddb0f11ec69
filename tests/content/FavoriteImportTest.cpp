#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include "ContentTest.h"
#include "base/Random.h"
#include "base/Wave.h"
#include "content/Accompaniment.h"
#include "content/import/FavoriteImport.h"

namespace sonavo {
namespace {

namespace fs = std::filesystem;
using enum ImportProblemEnum;

constexpr int favorite = firstFavoriteLesson;

class FavoriteImportTest : public ContentTest {
protected:
    std::optional<ImportProblemEnum> Import(const Bytes& file, const ImportSettingsRec& settings = {}) {
        const Path path = Folder / "my \"own\" $(song).mid";
        PutFile(path, file);
        return ImportFavorite(path, favorite, settings);
    }

    static std::map<std::string, std::optional<Bytes>> SlotFiles() {
        std::map<std::string, std::optional<Bytes>> files;
        for (const auto& entry : fs::directory_iterator(LessonFolder(favorite))) {
            files[entry.path().filename()] = ReadFile(entry, largestInstalledFile);
        }
        return files;
    }
};

TEST_F(FavoriteImportTest, ANewSongReplacesAllButTheLearnersRecording) {
    for (const char* name : {"A020_00_Accompaniment.wav", "A240_0-5_Accompaniment.wav", "ConvAccompaniment.mid",
                             "WaveAccompaniment.wav"}) {
        PutFile(LessonFolder(favorite) / name, "old");
    }
    ASSERT_EQ(Import(ScaleMidi(), {.Type = ExerciseTypeEnum::loudness, .TextStretch = 4.99}), std::nullopt);
    EXPECT_EQ(Row(SlotFiles(), [](const auto& file) { return file.first; }),
              "ABC-Chords.txt ABC-Notes.txt Accompaniment.mid ExerciseParts.txt SampleSound.ogg WaveAccompaniment.wav");
    Load(favorite);
    EXPECT_EQ(Row(SongNotes(), &NoteRec::Pitch), "27 29 31 32 34 36 38 39");
    EXPECT_EQ(std::tuple(Options.Tempo, Song.ExerciseType), std::tuple(100, ExerciseTypeEnum::loudness));
}

// Another account may leave files far too large for what they hold in a favourite's folder: the new song takes their
// place all the same, and a recording too large to be one stays out of it.
TEST_F(FavoriteImportTest, ANewSongReplacesFilesTooLargeAndLeavesOutARecordingTooLarge) {
    ASSERT_EQ(Import(ScaleMidi()), std::nullopt);
    for (const std::string_view name : {notesFileName, partsFileName, std::string_view("WaveAccompaniment.wav")}) {
        PutSparseFile(LessonFolder(favorite) / name);
    }
    PutFile(LessonFolder(favorite) / "Lyrics.txt", "the learner's");
    ASSERT_EQ(Import(ScaleMidi()), std::nullopt);
    EXPECT_EQ(Row(SlotFiles(), [](const auto& file) { return file.first; }),
              "ABC-Chords.txt ABC-Notes.txt Accompaniment.mid ExerciseParts.txt Lyrics.txt SampleSound.ogg");
    EXPECT_EQ(ReadTextFile(LessonFolder(favorite) / "Lyrics.txt", largestTestText), "the learner's");
    Load(favorite);
    EXPECT_EQ(Row(SongNotes(), &NoteRec::Pitch), "27 29 31 32 34 36 38 39");
}

TEST_F(FavoriteImportTest, AFavoritesOwnFileCanBeImportedAgain) {
    ASSERT_EQ(Import(ScaleMidi()), std::nullopt);
    EXPECT_EQ(ImportFavorite(LessonFolder(favorite) / accompanimentFileName, favorite, {}), std::nullopt);
    EXPECT_EQ(SlotFiles()["Accompaniment.mid"], ScaleMidi());
}

TEST_F(FavoriteImportTest, ARefusalSaysWhyAndLeavesTheOldSong) {
    ASSERT_EQ(Import(ScaleMidi()), std::nullopt);
    PutFile(LessonFolder(favorite) / AccompanimentCacheName(100, 0), "rendered");
    const auto before = SlotFiles();

    const TestTrack note = TestTrack().Note(0, testQuarter, 60);
    Bytes truncated = ScaleMidi();
    truncated.pop_back();
    TestTrack manyNotes, manyBars = TestTrack().Meter(1, 2);
    for (int index = 0; index <= maxNotes; ++index) manyNotes.Note(index * testQuarter / 4, testQuarter / 4, 60);
    manyBars.Note(maxExerciseParts * testQuarter, testQuarter, 60);
    Bytes noise(4096);
    for (uint8_t& byte : noise) byte = static_cast<uint8_t>(RandomInt(256));
    const std::tuple<Bytes, int, ImportProblemEnum> cases[] = {
        {{}, -1, notMidi},
        {noise, -1, notMidi},
        {EncodeWave(std::vector<int16_t>(4410, 1000)), -1, notMidi},
        {Bytes(9 << 20, 'R'), -1, notMidi},
        {truncated, -1, cutShort},
        {TestMidi({note}, 1, -6360), -1, timeCode},
        {TestMidi({note}, 1, 3), -1, coarseTiming},
        {TestMidi({TestTrack(note).Meter(0, 2)}), -1, oddMeter},
        {TestMidi({TestTrack(note).Meter(1, 5)}), -1, oddMeter},
        {TestMidi({TestTrack(note).Meter(4, 200)}), -1, oddMeter},
        {TestMidi({}), -1, noNotes},
        {TestMidi({TestTrack().Tempo(100)}), 0, noNotes},
        {TestMidi({TestTrack().Note(0, testQuarter, 38, 90, midiDrumChannel)}), -1, onlyDrums},
        {TestMidi({note}), 1, noSuchTrack},
        {TestMidi({TestTrack(), note}), 0, noMelody},
        {TestMidi({TestTrack().Note(testQuarter, 1, 60)}), -1, noMelody},
        {TestMidi({note, TestTrack().Note(0, 0x0FFFFFFF, 40)}), -1, tooLong},
        {TestMidi({manyNotes}), -1, tooLong},
        {TestMidi({manyBars}), -1, tooLong},
    };
    for (const auto& [file, track, problem] : cases) EXPECT_EQ(Import(file, {.MelodyTrack = track}), problem);
    for (const Path& path : {Folder / "missing.mid", Folder.Location(), Path("/dev/zero")}) {
        EXPECT_EQ(ImportFavorite(path, favorite, {}), cannotRead) << path;
    }
    EXPECT_EQ(SlotFiles(), before);
}

// A limit on the size of a file makes the import fail, or kills it, at the first file that outgrows it.
TEST_F(FavoriteImportTest, WhenOneFileCannotBeWrittenOrTheImportIsKilledTheOldSongStaysWhole) {
    ASSERT_EQ(Import(ScaleMidi()), std::nullopt);
    PutFile(LessonFolder(favorite) / "WaveAccompaniment.wav", std::string(40, 'w'));
    const auto before = SlotFiles();
    TestTrack melody;
    for (int index = 0; index < 40; ++index) melody.Note(index * testQuarter, testQuarter, 60 + index % 12);
    const Path song = Folder / "new.mid";
    PutFile(song, TestMidi({melody}));
    const auto importWithin = [&](rlim_t bytes, bool killed) {
        std::signal(SIGXFSZ, killed ? SIG_DFL : SIG_IGN);
        const rlimit limit{bytes, bytes};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::_Exit(ImportFavorite(song, favorite, {}) == cannotWrite ? 0 : 1);
    };
    // The first stops the copy of the recording, the others the MIDI file.
    for (const rlim_t bytes : {10, 45, 300}) {
        SCOPED_TRACE(bytes);
        EXPECT_EXIT(importWithin(bytes, false), testing::ExitedWithCode(0), "");
        EXPECT_EQ(SlotFiles(), before);
        EXPECT_EXIT(importWithin(bytes, true), testing::KilledBySignal(SIGXFSZ), "");
        RecoverFavorites();
        EXPECT_EQ(SlotFiles(), before);
        EXPECT_EQ(std::ranges::count_if(fs::directory_iterator(Folder / "Resources"),
                                        [](const auto& entry) { return entry.path().extension() != ""; }),
                  0);
    }
    ASSERT_EQ(ImportFavorite(song, favorite, {}), std::nullopt);
    EXPECT_EQ(ReadTextFile(LessonFolder(favorite) / "WaveAccompaniment.wav", largestWaveFile), std::string(40, 'w'));
}

// The family shares the songs: whatever the umask of the account that imports one, every other account reads each of
// its files, and one that may not read them all still leaves the song's note for an account that can grade it.
TEST_F(FavoriteImportTest, EveryAccountReadsAnImportedSong) {
    if (geteuid() != 0) GTEST_SKIP() << "Only root can act as other accounts, which these tests run as.";
    // As a shared installation lets every account in.
    for (const Path& folder : {Folder.Location(), ResourceDir, ResourceDir / "ResourceFiles"}) {
        fs::permissions(folder, fs::perms::all);
    }
    const mode_t mask = umask(077);
    const auto problem = Import(ScaleMidi());
    umask(mask);
    ASSERT_EQ(problem, std::nullopt);
    ASSERT_TRUE(FavoriteAwaitsGrade(favorite));
    EXPECT_EQ(fs::status(LessonFolder(favorite) / partsFileName).permissions(), fs::perms(0644));
    EXPECT_EQ(CheckAsAnotherAccount([] {
                  return std::ranges::all_of(SlotFiles(), [](const auto& file) { return file.second.has_value(); });
              }),
              true);

    fs::permissions(LessonFolder(favorite) / partsFileName, fs::perms(0600));
    EXPECT_EQ(CheckAsAnotherAccount([] {
                  RecoverFavorites();
                  return exists(UngradedNotePath(favorite));
              }),
              true);
    fs::permissions(LessonFolder(favorite) / partsFileName, fs::perms(0644));
    EXPECT_TRUE(FavoriteAwaitsGrade(favorite));
}

/// The starts of the file's notes in quarters, by pitch class.
std::multimap<int, double> NoteStarts(const Bytes& file) {
    std::multimap<int, double> starts;
    const MidiFileRec midi = *ParseMidiFile(file);
    for (const ByteSpan track : midi.Tracks) {
        MidiTrackWalker walker(track);
        while (const auto message = walker.Next()) {
            if (message->StartsNote()) starts.emplace(message->Data1 % 12, 1.0 * walker.Tick() / midi.Division);
        }
    }
    return starts;
}

TEST_F(FavoriteImportTest, RealSongsOpenWithTheirNotesWhereTheFileHasThem) {
    ASSERT_FALSE(RealMidiFiles().empty());
    for (const Path& song : RealMidiFiles()) {
        SCOPED_TRACE(song);
        ASSERT_EQ(ImportFavorite(song, favorite, {}), std::nullopt);
        const auto starts = NoteStarts(*ReadFile(song, largestMidiFile));
        for (const TessituraEnum voice : {TessituraEnum::low, TessituraEnum::high}) {
            CurrentUser.CurrentTessitura = voice;
            Load(favorite);
            int sung = 0, onTime = 0;
            for (const NoteRec& note : SongNotes()) {
                if (note.IsRest() || note.SlurMark > markFirst) continue;
                ASSERT_THAT(note.Pitch, testing::AllOf(testing::Ge(0), testing::Le(55)));
                const auto [first, last] = starts.equal_range((note.Pitch + 33) % 12);
                ++sung;
                onTime += std::any_of(first, last, [&](const auto& start) {
                    return std::abs(start.second - note.BeatPos / quarterNoteLength) <= 0.25;
                });
            }
            // The rest are inner notes of chords, first heard when the top note ends.
            EXPECT_GE(onTime, 0.9 * sung);
        }
    }
}

}  // namespace
}  // namespace sonavo
