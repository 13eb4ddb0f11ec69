/// The loader on the lessons as they are shipped.
#include "ContentTest.h"
#include "content/Accompaniment.h"
#include "content/LessonLoader.h"
#include "frame/Sound.h"
#include "frame/SoundBank.h"
#include "support/ScriptedPlatform.h"

namespace sonavo {
namespace {

namespace fs = std::filesystem;

class CourseLoadingTest : public ContentTest {
protected:
    CourseLoadingTest() {
        LinkResources(ResourceDir = Folder / "Installed");
        // The last test's buffers are still attached to its sources.
        scripted::SwitchOnNewMachine();
        SoundBuffers = {};
        OpenSpeakers();
        CreateSoundSources();
    }

    static void Choose(int lesson) {
        ApplyStandardOptions(CurrentLesson = lesson);
        LoadLesson();
    }

    static void ReplaceText(const Path& path, std::string_view before, std::string_view after) {
        std::string text = *ReadTextFile(path, largestLessonText);
        PutFile(path, text.replace(text.find(before), before.size(), after));
    }

    /// Channel and key of every note event.
    static std::vector<std::pair<int, int>> KeysOf(const Path& path) {
        std::vector<std::pair<int, int>> keys;
        const Bytes file = *ReadFile(path, largestMidiFile);
        const MidiFileRec midi = *ParseMidiFile(file);
        for (const ByteSpan track : midi.Tracks) {
            MidiTrackWalker walker(track);
            while (const auto message = walker.Next()) {
                if (message->StartsNote() || message->EndsNote()) keys.emplace_back(message->Channel(), message->Data1);
            }
        }
        return keys;
    }
};

// A file at the rendering's name that is too short or too long to be one is rendered again.
TEST_F(CourseLoadingTest, TheAccompanimentIsRenderedOnce) {
    const Path cache = ResourceDir / "Lesson7/A060_00_Accompaniment.wav";
    Choose(10);
    const Bytes rendered = ReadFile(cache, largestWaveFile).value();
    const auto yesterday = fs::last_write_time(cache) - std::chrono::hours(24);
    fs::last_write_time(cache, yesterday);
    Choose(10);
    EXPECT_EQ(fs::last_write_time(cache), yesterday);
    const std::function<void()> damages[] = {[&] { fs::resize_file(cache, 5000); }, [&] { PutSparseFile(cache); }};
    for (const auto& damage : damages) {
        damage();
        Choose(10);
        EXPECT_TRUE(ReadFile(cache, largestWaveFile) == rendered);
    }
}

TEST_F(CourseLoadingTest, ATranspositionSparesTheDrums) {
    ASSERT_EQ(PrepareAccompaniment(10, 60, -5), ResourceDir / "Lesson7/A060_0-5_Accompaniment.wav");
    auto expected = KeysOf(LessonFolder(10) / accompanimentFileName);
    ASSERT_FALSE(expected.empty());
    for (auto& [channel, key] : expected) key -= channel == midiDrumChannel ? 0 : 5;
    EXPECT_EQ(KeysOf(LessonFolder(10) / "ConvAccompaniment.mid"), expected);
}

TEST_F(CourseLoadingTest, ChangedFilesStopTheProgram) {
    ReplaceText(LessonFolder(10) / notesFileName, "=60", "=80");
    ExpectStop(7272, [] { Choose(10); });
    ReplaceText(LessonFolder(10) / notesFileName, "=80", "=60");
    ReplaceText(LessonFolder(10) / partsFileName, "\n", "s\n");
    ExpectStop(7254, [] { Choose(10); });
}

TEST_F(CourseLoadingTest, AnIntervalLessonIsNewEachTime) {
    Choose(44);
    const std::string firstPitches = Row(SongNotes(), &NoteRec::Pitch);
    Choose(44);
    EXPECT_NE(Row(SongNotes(), &NoteRec::Pitch), firstPitches);
    for (int index = 0; index < Tables.NoteCount; index += 2) {
        EXPECT_EQ(Tables.Notes[index + 1].Pitch, Tables.Notes[index].Pitch + 2);
        EXPECT_TRUE(!Tables.Notes[index].Hidden && Tables.Notes[index + 1].Hidden);
    }
}

TEST_F(CourseLoadingTest, EachLessonLeadsToItsScreen) {
    Choose(introductionLesson);
    EXPECT_EQ(CurrentScreen, screenLessonOverview);
    LessonRoute.SkipIntroduction = true;
    const std::pair<int, ScreenEnum> cases[] = {
        {1, screenGeneralIntro}, {5, screenExerciseOptions}, {6, screenTempoIntro}, {7, screenNoteLengthIntro}};
    for (const auto& [lesson, screen] : cases) {
        Choose(lesson);
        EXPECT_EQ(CurrentScreen, screen);
    }
}

}  // namespace
}  // namespace sonavo
