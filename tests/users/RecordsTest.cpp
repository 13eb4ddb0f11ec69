#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "base/Paths.h"
#include "support/TestFiles.h"
#include "users/Scores.h"
#include "users/Users.h"

namespace sonavo {
namespace {

using enum TessituraEnum;
using testing::AnyOf;
using testing::ElementsAre;

constexpr std::size_t userBytes = 3912;
constexpr std::size_t scoreBytes = 68;

template <typename T>
T At(const Bytes& file, std::size_t offset) {
    return ByteReader(ByteSpan(file).subspan(offset)).Little<T>();
}

class RecordsTest : public testing::Test {
protected:
    RecordsTest() {
        ResourceDir = folder_.Location();
        std::filesystem::create_directory(folder_ / "ResourceFiles");
        CreateScoreFile();
        CreateUsersFile("Alto", "secret");
    }

    TemporaryFolder folder_;
    const Path usersFile_ = folder_ / "ResourceFiles/UsersFile";
    const Path scoreFile_ = folder_ / "ResourceFiles/ScoreFile";
};

TEST_F(RecordsTest, FieldsLieAtTheirOffsets) {
    UserTable[0].PitchStats[27].Hits = 5;
    UserTable[0].PitchStats[27].SumFreq = 261.5;
    UserTable[0].DurationStats[3].Rest = {.Presentations = 40000, .Taken = 9, .ErrSum = -20};
    SetUserBookmarkLesson(1, 17);
    const Bytes users = *ReadFile(usersFile_, largestRecordFile);
    ASSERT_EQ(users.size(), 78240U);
    const std::size_t c4 = 88 + 48 * 24, quarter = 3016 + 56 * 3;
    EXPECT_EQ(AsText(users).substr(0, 5), "\4Alto");
    EXPECT_EQ(AsText(users).substr(c4 + 48, 4), "\3C#4");
    const auto word = [&](std::size_t offset) { return At<int16_t>(users, offset); };
    EXPECT_THAT((std::array{word(42), word(44), word(82), word(c4 + 16)}), ElementsAre(1, 3, 17, 5));
    EXPECT_THAT((std::array{word(quarter), word(quarter + 4), word(quarter + 20)}), ElementsAre(3, 32767, 9));
    EXPECT_THAT((std::array{word(6 * userBytes + 42), word(10 * userBytes + 42)}), ElementsAre(20, 11));
    EXPECT_EQ(At<double>(users, c4 + 32), 261.5);
    EXPECT_EQ(At<double>(users, quarter + 48), -20);

    StoreUserLessonScore(2, 3, medium, 70);
    const Bytes scores = *ReadFile(scoreFile_, largestRecordFile);
    ASSERT_EQ(scores.size(), 8296U);
    const auto field = [&](std::size_t offset) { return At<int16_t>(scores, scoreBytes + offset); };
    EXPECT_THAT((std::array{field(14), field(16), field(60), field(62), field(64), field(66)}),
                ElementsAre(70, 2, 80, 70, 3, 2));
    EXPECT_EQ(At<int16_t>(scores, 121 * scoreBytes + 60), 867);
}

TEST_F(RecordsTest, ThePasswordIsSaltedAndCountsInFull) {
    const std::string password(60, 'x');
    CreateUsersFile("Alto", password);
    const Bytes first = *ReadFile(usersFile_, largestRecordFile);
    CreateUsersFile("Alto", password);
    EXPECT_NE(ReadFile(usersFile_, largestRecordFile), first);
    LoadUsersFile();
    EXPECT_TRUE(IsAdminPassword(password));
    EXPECT_FALSE(IsAdminPassword(password.substr(0, 40)));
    EXPECT_FALSE(IsAdminPassword(""));
}

TEST_F(RecordsTest, GradesChangeAtTheirThresholds) {
    const std::array<int, 3> cases[] = {{1, 9, 0},  {1, 10, 1}, {1, 32, 1}, {1, 33, 2},  {1, 66, 2},
                                        {1, 67, 3}, {1, 89, 3}, {1, 90, 4}, {44, 84, 1}, {44, 760, 4}};
    for (const auto [lesson, score, grade] : cases) EXPECT_EQ(GradeLessonScore(score, lesson), grade) << score;
}

TEST_F(RecordsTest, OnlyAHigherScoreTakesTheBestOfAllAndDeletingHandsItOn) {
    ASSERT_EQ(AddUser("Bass", low), 2);
    ASSERT_EQ(AddUser("Tenor", medium), 3);
    EXPECT_TRUE(StoreUserLessonScore(3, 2, low, 60));
    EXPECT_FALSE(StoreUserLessonScore(3, 2, high, 50));
    EXPECT_FALSE(StoreUserLessonScore(3, 3, medium, 60));
    EXPECT_EQ(GetLessonBestScore(3).UserName, "Bass");
    EXPECT_EQ(GetLessonBestScore(3).Tessitura, low);

    DeleteUser(2);
    LoadUsersFile();
    LoadScoreFile();
    EXPECT_EQ(GetLessonBestScore(3).UserName, "Tenor");
    EXPECT_EQ(UserTable[1].Name, "Tenor");
    EXPECT_EQ(AddUser("Soprano", high), 2);
    EXPECT_EQ(GetUserBestScore(3, 2), 0);
}

TEST_F(RecordsTest, TheFreedLastRowKeepsTheVoiceRangeOnlyWhenNobodyMovesUp) {
    for (const auto& [deletedRow, keptTessitura] : {std::pair{5, low}, std::pair{2, none}}) {
        CreateUsersFile("Alto", "secret");
        for (const char* name : {"Bass", "Tenor", "Soprano", "Mezzo", "Baritone"}) AddUser(name, low);
        DeleteUser(UserTable[deletedRow].Id);
        LoadUsersFile();
        EXPECT_EQ(UserTable[5].Id, 0);
        EXPECT_EQ(UserTable[5].Tessitura, keptTessitura) << deletedRow;
        EXPECT_EQ(UserTable[4].Name, deletedRow == 5 ? "Mezzo" : "Baritone");
    }
}

TEST_F(RecordsTest, DamagedValuesAreBroughtIntoRange) {
    Bytes users(78240, 0xEE);
    PutFile(usersFile_, users);
    PutFile(scoreFile_, Bytes(8296, 0xEE));
    LoadUsersFile();
    LoadScoreFile();
    for (int slot = 0; slot < userSlotCount; ++slot) {
        const UserRec& user = UserTable[slot];
        EXPECT_EQ(user.Id, slot + 1);
        EXPECT_EQ(user.Name.size(), userNameCapacity);
        EXPECT_EQ(user.Tessitura, high);
        EXPECT_EQ(user.BookmarkLesson, 1);
    }
    // Each record of such a score file is damaged, and starts afresh.
    EXPECT_EQ(GetLessonBestScore(5).UserId, 0);
    EXPECT_EQ(GetUserLessonScore(5, 1).Tessitura, none);
    EXPECT_EQ(GetLessonMaxScore(5), 1944);
}

TEST_F(RecordsTest, KilledWhileSavingTheOldOrTheNewRecordsRemain) {
    for (int attempt = 1; attempt <= 30; ++attempt) {
        const pid_t saver = fork();
        if (saver == 0) {
            for (int save = 0;; ++save) SetUserBookmarkLesson(1, 1 + save % 2);
        }
        usleep(300 * attempt);
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        ASSERT_TRUE(UsersFileIsUsable());
        LoadUsersFile();
        EXPECT_THAT(GetUserBookmarkLesson(1), AnyOf(1, 2));
    }
}

}  // namespace
}  // namespace sonavo
