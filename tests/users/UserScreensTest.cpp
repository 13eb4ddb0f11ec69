#include <cmath>

#include "support/program/ProgramTest.h"
#include "users/Scores.h"
#include "users/Users.h"

namespace sonavo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class UserScreensTest : public ProgramTest {
protected:
    static void Add(const std::string& name) {
        Click(380, 368);
        for (std::size_t i = 0; i < 8; ++i) Press(Key::backspace);
        Type(name + "\n\n");
    }

    static void Authorize(const std::string& password) {
        Click(400, 412);
        Type(password + "\n\n");
    }

    static std::vector<std::string> RowAt(int y) {
        std::vector<std::string> row;
        for (const scripted::TextRec& text : scripted::ShownFrame().Texts) {
            if (text.Position.Y == y) row.push_back(text.Text.substr(text.Text.find_first_not_of(' ')));
        }
        return row;
    }
};

TEST_F(UserScreensTest, FirstUseRefusesAMissingNameAndAShortPassword) {
    StartProgram();
    Press(Key::escape);
    ClickText("Go");
    EXPECT_TRUE(Shows("AdminName must have at least 1 Character"));
    Type("\n " + std::string(41, 'a') + "\nabcd\n");
    EXPECT_TRUE(Shows("AdminPassword must have at least 5 characters"));
    Type("\n\n");
    ClickText("Go");
    EXPECT_TRUE(Shows("AdminPassword must have at least 5 characters"));
    EXPECT_FALSE(exists(Resource("ResourceFiles/UsersFile")));

    Type("\na+b c\n\n");
    WaitForScreen(screenUserSelection);
    EXPECT_EQ(UserTable[0].Name, std::string(40, 'a'));
    EXPECT_TRUE(IsAdminPassword("a+b c"));
}

TEST_F(UserScreensTest, ExitLeavesTheFirstUseAtOnceWhateverTheNameHolds) {
    StartProgram();
    EXPECT_EXIT(
        {
            ClickText("Exit");
            RunFor(1000);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(UserScreensTest, FirstUseKeepsRecordsThatItCannotRead) {
    PutFile(Resource("ResourceFiles/UsersFile"), "users");
    PutFile(Resource("ResourceFiles/UsersFile.old1"), "older users");
    PutFile(Resource("ResourceFiles/ScoreFile"), "scores");
    StartAtUserList();
    EXPECT_EQ(ReadTextFile(Resource("ResourceFiles/UsersFile.old1"), largestRecordFile), "older users");
    EXPECT_EQ(ReadTextFile(Resource("ResourceFiles/UsersFile.old2"), largestRecordFile), "users");
    EXPECT_EQ(ReadTextFile(Resource("ResourceFiles/ScoreFile.old1"), largestRecordFile), "scores");
}

// Beside sound users, a score file that is lost or damaged costs the scores alone, and the log says so.
TEST_F(UserScreensTest, ALostScoreFileLeavesTheUsersAndStartsTheScoresAfresh) {
    StartAtUserList();
    Add("Ben");
    const Path scoreFile = Resource("ResourceFiles/ScoreFile"), kept = Resource("ResourceFiles/ScoreFile.old1");
    const Bytes sound = *ReadFile(scoreFile, largestRecordFile);
    const std::pair<const char*, std::optional<Bytes>> damages[] = {
        {"deleted", std::nullopt},
        {"cut to half", Bytes(sound.begin(), sound.begin() + 4148)},
        {"a record too short", Bytes(sound.begin(), sound.end() - 1)},
        {"overwritten with zeros", Bytes(sound.size())},
    };
    for (const auto& [damage, content] : damages) {
        SCOPED_TRACE(damage);
        StoreUserLessonScore(2, UserTable[1].Id, TessituraEnum::high, 60);
        std::filesystem::remove(kept);
        std::filesystem::remove(scoreFile);
        if (content) PutFile(scoreFile, *content);

        scripted::SwitchOnNewMachine();
        StartProgram();
        ASSERT_EQ(CurrentScreen, screenUserSelection);
        EXPECT_THAT(RowAt(572), ElementsAre("Alto", "high", "Del"));
        EXPECT_THAT(RowAt(550), ElementsAre("Ben", "high", "Del"));
        EXPECT_EQ(FileSize(scoreFile), sound.size());
        EXPECT_EQ(GetUserBestScore(2, UserTable[1].Id), 0);
        EXPECT_EQ(GetLessonMaxScore(2), 80);
        EXPECT_EQ(ReadFile(kept, largestRecordFile), content);
        EXPECT_THAT(*ReadTextFile(Resource("ResourceFiles/debug.txt"), largestLog),
                    HasSubstr(content ? "The score file was damaged, and is kept as ScoreFile.old1"
                                      : "The score file was missing"));
    }
}

// No use of the program writes a users file without the administrator's password, so one of zeros is damaged: it is
// kept with the scores that went with it, and first use sets the records up afresh.
TEST_F(UserScreensTest, AUsersFileOfZerosIsSetUpAfresh) {
    StartAtUserList();
    StoreUserLessonScore(2, UserTable[0].Id, TessituraEnum::high, 60);
    const Bytes scores = *ReadFile(Resource("ResourceFiles/ScoreFile"), largestRecordFile);
    const Bytes zeros(*FileSize(Resource("ResourceFiles/UsersFile")));
    PutFile(Resource("ResourceFiles/UsersFile"), zeros);

    scripted::SwitchOnNewMachine();
    StartAtUserList();
    EXPECT_EQ(ReadFile(Resource("ResourceFiles/UsersFile.old1"), largestRecordFile), zeros);
    EXPECT_EQ(ReadFile(Resource("ResourceFiles/ScoreFile.old1"), largestRecordFile), scores);
    EXPECT_EQ(GetUserBestScore(2, UserTable[0].Id), 0);
}

// A set-up afresh that was cut short between its two files is done again: the fresh score file that it left is no
// record of anybody's, and is not kept beside the one that it replaced.
TEST_F(UserScreensTest, ASetUpAfreshCutShortIsFinishedWithoutASecondCopy) {
    StartAtUserList();
    StoreUserLessonScore(2, UserTable[0].Id, TessituraEnum::high, 60);
    const Bytes scores = *ReadFile(Resource("ResourceFiles/ScoreFile"), largestRecordFile);
    PutFile(Resource("ResourceFiles/UsersFile"), "users");
    scripted::SwitchOnNewMachine();
    StartAtUserList();
    // As the kill left it: the score file set up afresh, the users file still the damaged one.
    std::filesystem::rename(Resource("ResourceFiles/UsersFile.old1"), Resource("ResourceFiles/UsersFile"));

    scripted::SwitchOnNewMachine();
    StartAtUserList();
    EXPECT_EQ(ReadFile(Resource("ResourceFiles/ScoreFile.old1"), largestRecordFile), scores);
    EXPECT_FALSE(exists(Resource("ResourceFiles/ScoreFile.old2")));
    EXPECT_EQ(ReadTextFile(Resource("ResourceFiles/UsersFile.old1"), largestRecordFile), "users");
}

TEST_F(UserScreensTest, UsersAreAddedUntilTheListIsFull) {
    StartAtUserList();
    Click(530, 368);
    ClickText("low");
    for (const char* name : {"Ben", "Cleo", "Dan", "Eve", "Finn"}) Add(name);
    EXPECT_THAT(RowAt(462), ElementsAre("Finn", "low", "Del"));
    Add("Gus");
    EXPECT_TRUE(Shows("No more Users possible"));

    Press(Key::escape);
    Click(530, 210);
    ClickText("medium");
    LoadUsersFile();
    EXPECT_EQ(UserTable[1].Tessitura, TessituraEnum::medium);
}

TEST_F(UserScreensTest, DeletingNeedsThePasswordAndARetryWorks) {
    StartAtUserList();
    Add("Ben");
    StoreUserLessonScore(2, 1, TessituraEnum::high, 80);
    Click(635, 188);
    EXPECT_TRUE(Shows("Please set AdminPassword to Activate User Deletion"));
    Type("\nguess\n\n");
    EXPECT_TRUE(Shows("wrong PassWord"));
    Press(Key::escape);
    Authorize("FreeAccess");
    EXPECT_TRUE(Shows("User deletion allowed"));
    Press(Key::escape);

    Click(635, 188);
    EXPECT_THAT(RowAt(572), ElementsAre("Ben", "high", "Del"));
    EXPECT_EQ(GetLessonBestScore(2).Score, 0);
}

TEST_F(UserScreensTest, ArrowKeysWalkFromTheRowsIntoTheFields) {
    StartAtUserList();
    Press(Key::down);
    Press(Key::enter);
    EXPECT_TRUE(Shows("Please add a user first."));
    Press(Key::enter);
    Press(Key::down);
    EXPECT_TRUE(Shows("Type the SonavoAdmin Password"));
    for (int i = 0; i < 8; ++i) Press(Key::up);
    Press(Key::enter);
    EXPECT_EQ(CurrentUser.CurrentUserName, "Alto");
}

TEST_F(UserScreensTest, AboutClosesWithReturnAlsoAfterAStrayKey) {
    StartAtUserList();
    ClickText("About");
    EXPECT_TRUE(Shows("Sonavo version 1.0"));
    Type("x");
    Press(Key::enter);
    EXPECT_EQ(CurrentScreen, screenAbout);
    Press(Key::enter);
    EXPECT_EQ(CurrentScreen, screenUserSelection);
}

TEST_F(UserScreensTest, StatisticsShowMeansAndSpreads) {
    StartAtUserList();
    // Sung at 400 and 484 Hz: the geometric mean is 440, and one deviation above it lies 484.
    const double a = std::log(400), b = std::log(484);
    for (const int pitch : {36, 24, 12, 48}) {
        PitchStatRec& stat = UserTable[0].PitchStats[pitch];
        stat = {stat.NoteName, pitch, 9, 1, 2, a * a + b * b, 884, a + b};
    }
    // Notes 50 ms early and 10 late; rests 30 and 70 late.
    UserTable[0].DurationStats[3] = {{7, 6, 1, 2, 2600, -40}, {4, 3, 0, 2, 5800, 100}};
    CurrentScreen = screenStatistics;
    WaitForText("Recognize Trends");

    EXPECT_THAT(RowAt(530), ElementsAre("C4", "0", "0", "0", "0", "262", "n/a", "n/a"));
    const std::array<const char*, 3> pages[] = {
        {"A4", "36", "440"}, {"A3", "24", "220"}, {"A2", "12", "110"}, {"A5", "48", "880"}};
    for (const auto& [name, count, hertz] : pages) {
        EXPECT_THAT(RowAt(350), ElementsAre(name, count, "9", "1", "2", hertz, "440", "44"));
        ClickText("NextPage");
    }
    EXPECT_THAT(RowAt(530), ElementsAre("quarter", "7", "6", "1", "2", "-20", "30"));
    ClickText("NextPage");
    EXPECT_THAT(RowAt(530), ElementsAre("quarter", "4", "3", "0", "2", "50", "20"));
    EXPECT_FALSE(Shows("NextPage"));
}

}  // namespace
}  // namespace sonavo
