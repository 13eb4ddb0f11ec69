#include "content/Catalogue.h"
#include "content/import/FavoriteImport.h"
#include "support/TestMidi.h"
#include "support/program/ProgramTest.h"

namespace sonavo {
namespace {

namespace fs = std::filesystem;

using testing::ExitedWithCode;
using testing::HasSubstr;

// Any account may put a file of any size at a name in the shared folder. Each file that a start reads is read only as
// far as what it holds can go, so one of 64 GB there, at no cost to the disk, is a damaged file that costs the start
// nothing: the start stops as where the file is missing, or goes on as where it cannot be read.
class OversizedFilesTest : public ProgramTest {
protected:
    /// Puts a huge file in the place of the installation's, then puts the installation's back.
    void WithHugeFile(const Path& file, const std::function<void()>& start) {
        SCOPED_TRACE(file.filename());
        const std::optional<Bytes> sound = ReadFile(file, largestInstalledFile);
        PutSparseFile(file);
        scripted::SwitchOnNewMachine();
        start();
        fs::remove(file.native() + ".old1");
        fs::remove(file);
        if (sound) PutFile(file, *sound);
    }

    /// Alto, and a song in the first favourite that a start has graded.
    void StartWithAFavorite() {
        StartAtUserList();
        const TemporaryFolder songs;
        PutFile(songs / "scale.mid", ScaleMidi());
        ASSERT_EQ(ImportFavorite(songs / "scale.mid", firstFavoriteLesson, {}), std::nullopt);
        scripted::SwitchOnNewMachine();
        StartProgram();
        ASSERT_FALSE(FavoriteAwaitsGrade(firstFavoriteLesson));
    }

    std::string Log() const { return ReadTextFile(Resource("ResourceFiles/debug.txt"), largestLog).value_or(""); }
};

TEST_F(OversizedFilesTest, AHugePictureOrSoundOfTheBundleStopsTheStartAsAMissingOne) {
    const std::pair<const char*, int> files[] = {
        {"images.prod/Images6", 4253},           {"images.prod/Images8", 4253},
        {"images.prod/Images20", 4253},          {"Sounds/HeIsAJollyGoodFellow.ogg", 4029},
        {"Sounds/PurrinFeedbackHmmm.ogg", 4029}, {"Sounds/CountNumClick.wav", 4004},
    };
    for (const auto& [name, stop] : files) {
        WithHugeFile(Resource(name), [&] {
            EXPECT_EXIT(StartProgram(), ExitedWithCode(stop % 250), "");
            EXPECT_THAT(Log(), HasSubstr("stopNumber=" + std::to_string(stop) + " "));
            fs::remove(Resource(name));
            EXPECT_EXIT(StartProgram(), ExitedWithCode(stop % 250), "") << "where it is missing";
        });
    }
}

TEST_F(OversizedFilesTest, AHugeRecordNoteOrSongStopsNoStart) {
    StartWithAFavorite();
    const std::pair<const char*, ScreenEnum> files[] = {
        {"ResourceFiles/UsersFile", screenFirstUse},
        {"ResourceFiles/ScoreFile", screenUserSelection},
        {"ResourceFiles/Lesson114.ungraded", screenUserSelection},
        {"Lesson114/ABC-Notes.txt", screenUserSelection},
        {"Lesson114/ABC-Chords.txt", screenUserSelection},
        {"Lesson114/ExerciseParts.txt", screenUserSelection},
    };
    for (const auto& [name, screen] : files) {
        WithHugeFile(Resource(name), [&] {
            StartProgram();
            EXPECT_EQ(CurrentScreen, screen);
            EXPECT_THAT(Log(), testing::Not(HasSubstr("stopNumber")));
        });
    }
    scripted::SwitchOnNewMachine();
    StartProgram();
    EXPECT_EQ(CurrentScreen, screenUserSelection);
}

// A note far too large is damaged, as one that is no file: a start sets it aside and says so.
TEST_F(OversizedFilesTest, AHugeNoteIsSetAside) {
    StartWithAFavorite();
    const Path note = UngradedNotePath(firstFavoriteLesson);
    PutSparseFile(note);
    scripted::SwitchOnNewMachine();
    StartProgram();
    EXPECT_EQ(CurrentScreen, screenUserSelection);
    EXPECT_FALSE(exists(note));
    EXPECT_EQ(FileSize(note.native() + ".old1"), hugeFileSize);
    EXPECT_THAT(Log(), HasSubstr("The note Lesson114.ungraded was damaged: it was too large for a note, and is kept as "
                                 "Lesson114.ungraded.old1."));
}

}  // namespace
}  // namespace sonavo
