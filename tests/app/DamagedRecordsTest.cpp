#include <sys/stat.h>

#include <random>

#include "content/Catalogue.h"
#include "support/TestMidi.h"
#include "support/program/ProgramTest.h"
#include "users/Scores.h"
#include "users/Users.h"

namespace sonavo {
namespace {

namespace fs = std::filesystem;

using testing::HasSubstr;

constexpr std::size_t userBytes = 3912;
constexpr std::size_t scoreBytes = 68;

using Damage = std::function<void(Bytes& file, const Path& at)>;

/// Writes the field at `offset` of record `record`.
template <typename T>
Damage Field(std::size_t recordBytes, std::size_t record, std::size_t offset, T value) {
    return [=](Bytes& file, const Path&) {
        ByteWriter writer;
        writer.Little<T>(value);
        std::ranges::copy(writer.Finish(), file.begin() + static_cast<std::ptrdiff_t>(record * recordBytes + offset));
    };
}

/// Writes a name, with its length first, at the start of record `record`.
Damage Name(std::size_t record, std::string_view name, std::size_t length) {
    return [=](Bytes& file, const Path&) {
        file[record * userBytes] = static_cast<uint8_t>(length);
        std::ranges::copy(name, file.begin() + static_cast<std::ptrdiff_t>(record * userBytes + 1));
    };
}

Damage Resize(std::ptrdiff_t change) {
    return [change](Bytes& file, const Path&) { file.resize(static_cast<std::size_t>(std::ssize(file) + change)); };
}

const Damage randomBytes = [](Bytes& file, const Path&) {
    std::mt19937 chance(file.size());
    for (uint8_t& byte : file) byte = static_cast<uint8_t>(chance());
};
const Damage zerosButOneByte = [](Bytes& file, const Path&) {
    std::ranges::fill(file, 0);
    file[file.size() / 3] = 1;
};

// What lies at the name instead of a file; `file` is what a link leads to.
const Damage deleted = [](Bytes&, const Path& at) { fs::remove(at); };
const Damage link = [](Bytes& file, const Path& at) {
    PutFile(at.native() + ".elsewhere", file);
    fs::remove(at);
    fs::create_symlink(at.native() + ".elsewhere", at);
};
const Damage danglingLink = [](Bytes&, const Path& at) {
    fs::remove(at);
    fs::create_symlink("nowhere", at);
};
const Damage fifo = [](Bytes&, const Path& at) {
    fs::remove(at);
    ASSERT_EQ(mkfifo(at.c_str(), 0666), 0);
};
const Damage folder = [](Bytes&, const Path& at) {
    fs::remove(at);
    PutFile(at / "inside", "a file in a folder");
};

struct DamageRec {
    const char* Name;
    Damage Apply;
    /// What the log says of it.
    std::string Line;
    /// What is kept as ".old1", as Kept shows it; none for the damaged bytes.
    const char* KeptAs = nullptr;
};

class DamagedRecordsTest : public ProgramTest {
protected:
    /// A second user beside Alto, and scores of both in three lessons.
    void StartWithScores() {
        StartAtUserList();
        ASSERT_EQ(AddUser("Ben", TessituraEnum::low), 2);
        StoreUserLessonScore(2, 1, TessituraEnum::high, 60);
        StoreUserLessonScore(5, 2, TessituraEnum::low, 500);
        StoreUserLessonScore(100, 2, TessituraEnum::low, 400);
    }

    /// Starts the program on a new machine with the file damaged, and runs `check`. Afterwards the sound file is in
    /// its place again, and nothing is kept beside it.
    void StartDamaged(const Path& file, const DamageRec& damage, const std::function<void()>& check) {
        SCOPED_TRACE(damage.Name);
        const Bytes sound = *ReadFile(file, largestRecordFile);
        Bytes damaged = sound;
        damage.Apply(damaged, file);
        if (fs::is_regular_file(fs::symlink_status(file))) PutFile(file, damaged);
        scripted::SwitchOnNewMachine();
        StartProgram();
        EXPECT_THAT(Log(), HasSubstr(damage.Line));
        check();
        EXPECT_EQ(Kept(file), damage.KeptAs ? damage.KeptAs : AsText(damaged));
        // Nothing is written through a link.
        if (const Path elsewhere = file.native() + ".elsewhere"; fs::exists(elsewhere)) {
            EXPECT_EQ(ReadFile(elsewhere, largestRecordFile), damaged);
        }
        for (const char* kept : {".old1", ".old2", ".elsewhere"}) fs::remove_all(file.native() + kept);
        PutFile(file, sound);
    }

    std::string Log() const { return ReadTextFile(Resource("ResourceFiles/debug.txt"), largestLog).value_or(""); }

    /// What is kept as ".old1", as it lies there: the bytes of a file, where a link leads, or what else it is.
    static std::string Kept(const Path& file) {
        const Path kept = file.native() + ".old1";
        const fs::file_status status = fs::symlink_status(kept);
        if (fs::is_symlink(status)) return "link to " + fs::read_symlink(kept).filename().native();
        if (fs::is_fifo(status)) return "FIFO";
        if (fs::is_directory(status))
            return "folder holding " + ReadTextFile(kept / "inside", largestTestText).value_or("nothing");
        return ReadTextFile(kept, largestRecordFile).value_or("nothing");
    }

    const Path scoreFile_ = Resource("ResourceFiles/ScoreFile");
    const Path usersFile_ = Resource("ResourceFiles/UsersFile");
};

// Each damaged record starts afresh with the lesson's own maximum, lesson 5's in most of the cases here; the other
// records keep their scores.
TEST_F(DamagedRecordsTest, AScoreFileKeepsItsSoundRecords) {
    StartWithScores();
    const auto lesson5 = [](std::size_t offset, int16_t value) { return Field(scoreBytes, 4, offset, value); };
    const std::string damaged = "The score file was damaged, and is kept as ScoreFile.old1: ";
    const std::string one = damaged + "1 of the 122 records start afresh; the others keep their scores.";
    const std::string notAFile =
        "The score file was a link or something else that is not a file, and is kept as "
        "ScoreFile.old1: a new one holds no scores";
    const struct {
        DamageRec Damage;
        bool KeepsLesson2, KeepsLesson5, KeepsLesson100;
    } cases[] = {
        {{"a maximum of 0", lesson5(60, 0), one}, true, false, true},
        {{"a negative maximum", lesson5(60, -3), one}, true, false, true},
        {{"a built-in lesson's maximum other than its own", lesson5(60, 1943), one}, true, false, true},
        {{"a user's negative best score", lesson5(6 + 2, -1), one}, true, false, true},
        {{"a negative best of all", lesson5(62, -500), one}, true, false, true},
        {{"the best of all by user 11", lesson5(64, 11), one}, true, false, true},
        {{"the best of all by user -1", lesson5(64, -1), one}, true, false, true},
        {{"cut short to 4148 bytes", Resize(4148 - 8296),
          damaged + "it held only 61 whole records, and 61 of the 122 records start afresh"},
         true,
         true,
         false},
        {{"one byte short", Resize(-1), damaged + "it held only 121 whole records, and 1 of the 122 records start"},
         true,
         true,
         true},
        {{"one byte long", Resize(1),
          damaged + "it held more than its 122 records, and every record keeps its scores."},
         true,
         true,
         true},
        {{"a record too long", Resize(68),
          damaged + "it held more than its 122 records, and every record keeps its scores."},
         true,
         true,
         true},
        {{"random bytes", randomBytes, damaged}, false, false, false},
        {{"zeros but for one byte", zerosButOneByte, damaged + "all 122 records start afresh."}, false, false, false},
        {{"a link to a sound file", link, notAFile, "link to ScoreFile.elsewhere"}, false, false, false},
        {{"a dangling link", danglingLink, notAFile, "link to nowhere"}, false, false, false},
        {{"a FIFO", fifo, notAFile, "FIFO"}, false, false, false},
        {{"a folder", folder, "The score file was a folder, and is kept as ScoreFile.old1: a new one holds no",
          "folder holding a file in a folder"},
         false,
         false,
         false},
        {{"deleted", deleted, "The score file was missing: a new one holds no scores", "nothing"}, false, false, false},
    };
    for (const auto& [damage, keepsLesson2, keepsLesson5, keepsLesson100] : cases) {
        StartDamaged(scoreFile_, damage, [&] {
            ASSERT_EQ(CurrentScreen, screenUserSelection);
            EXPECT_EQ(GetUserBestScore(2, 1), keepsLesson2 ? 60 : 0);
            EXPECT_EQ(GetUserBestScore(5, 2), keepsLesson5 ? 500 : 0);
            EXPECT_EQ(GetLessonBestScore(5).UserName, keepsLesson5 ? "Ben" : "");
            EXPECT_EQ(GetUserBestScore(100, 2), keepsLesson100 ? 400 : 0);
            // No maximum of 0 or below is left to praise a silent take.
            for (int lesson = 1; lesson <= lessonCount; ++lesson) EXPECT_EQ(GradeLessonScore(0, lesson), 0) << lesson;
            EXPECT_EQ(GetLessonMaxScore(5), 1944);
            EXPECT_EQ(fs::symlink_status(scoreFile_).type(), fs::file_type::regular);
            EXPECT_EQ(FileSize(scoreFile_), 8296U);
        });
    }
}

// Whatever the damage, first use sets up afresh and keeps both files as they were.
TEST_F(DamagedRecordsTest, AUsersFileThatNoUseOfTheProgramWritesIsSetUpAfresh) {
    StartWithScores();
    const Bytes scores = *ReadFile(scoreFile_, largestRecordFile);
    const auto user = [](std::size_t record, std::size_t offset, uint16_t value) {
        return Field(userBytes, record, offset, value);
    };
    const std::string kept =
        ": first use sets up afresh, and it is kept as UsersFile.old1; the score file is kept as "
        "ScoreFile.old1.";
    const std::string damaged = "The users file is damaged" + kept;
    const std::string notAFile = "The users file is a link or something else that is not a file" + kept;
    const DamageRec damages[] = {
        {"random bytes", randomBytes, damaged},
        {"zeros but for one byte", zerosButOneByte, damaged},
        {"a letter that a name refuses", Name(1, "B!n", 3), damaged},
        {"a letter beyond ASCII", Name(1, "B\xE9n", 3), damaged},
        {"an empty name", Name(1, "", 0), damaged},
        {"a name longer than its field", Name(1, "", 41), damaged},
        {"a name in a free slot", Name(2, "Eve", 3), damaged},
        {"a voice range above high", user(1, 44, 4), damaged},
        {"a reserved record's voice range above high", user(15, 44, 4), damaged},
        {"an Id above 10", user(1, 42, 11), damaged},
        {"two users with one Id", user(1, 42, 1), damaged},
        {"a reserved record's Id among the users'", user(6, 42, 5), damaged},
        {"a reserved record's Id above 20", user(19, 42, 21), damaged},
        {"a password shorter than a hash", Name(10, "", 39), damaged},
        {"no password", Name(10, "", 0), damaged},
        {"a link to a sound file", link, notAFile, "link to UsersFile.elsewhere"},
        {"a dangling link", danglingLink, notAFile, "link to nowhere"},
        {"a FIFO", fifo, notAFile, "FIFO"},
        {"a folder", folder, "The users file is a folder" + kept, "folder holding a file in a folder"},
        {"deleted", deleted,
         "The users file is missing: first use sets up afresh; the score file is kept as "
         "ScoreFile.old1.",
         "nothing"},
    };
    for (const DamageRec& damage : damages) {
        StartDamaged(usersFile_, damage, [&] {
            ASSERT_EQ(CurrentScreen, screenFirstUse);
            EXPECT_TRUE(Shows("First Time Use"));
            Type("Alto\n\n\n");
            WaitForScreen(screenUserSelection);
            EXPECT_EQ(FindUserRecord(2), nullptr);
            EXPECT_TRUE(IsAdminPassword("FreeAccess"));
            EXPECT_EQ(GetUserBestScore(2, 1), 0);
            EXPECT_EQ(ReadFile(scoreFile_.native() + ".old1", largestRecordFile), scores);
            fs::remove(scoreFile_.native() + ".old1");
            PutFile(scoreFile_, scores);
        });
    }
}

// What some use of the program writes is no damage: a name with spaces anywhere, a best score above its maximum, a
// favourite's maximum of its own.
TEST_F(DamagedRecordsTest, RecordsAsTheProgramWritesThemAreKept) {
    StartAtUserList();
    ASSERT_EQ(AddUser(" a  b-_Z9 ", TessituraEnum::low), 2);
    ASSERT_EQ(AddUser(std::string(40, 'x'), TessituraEnum::medium), 3);
    StoreUserLessonScore(5, 2, TessituraEnum::low, 3000);
    StartLessonAfresh(lastLesson, 500);
    StoreUserLessonScore(lastLesson, 3, TessituraEnum::medium, 450);
    DeleteUser(1);
    const Bytes users = *ReadFile(usersFile_, largestRecordFile), scores = *ReadFile(scoreFile_, largestRecordFile);

    scripted::SwitchOnNewMachine();
    StartProgram();
    ASSERT_EQ(CurrentScreen, screenUserSelection);
    EXPECT_EQ(UserTable[0].Name, " a  b-_Z9 ");
    EXPECT_EQ(GetLessonBestScore(5).Score, 3000);
    EXPECT_EQ(GetLessonMaxScore(lastLesson), 500);
    EXPECT_EQ(GetLessonBestScore(lastLesson).Score, 450);
    EXPECT_THAT(Log(), testing::Not(HasSubstr(" file ")));
    EXPECT_EQ(ReadFile(usersFile_, largestRecordFile), users);
    EXPECT_EQ(ReadFile(scoreFile_, largestRecordFile), scores);
    EXPECT_FALSE(fs::exists(scoreFile_.native() + ".old1"));
}

// A favourite's record that starts afresh is as the score file was created, so the start grades its song again.
TEST_F(DamagedRecordsTest, AFavoritesDamagedRecordIsGradedAgain) {
    const TemporaryFolder songs;
    PutFile(songs / "scale.mid", ScaleMidi());
    StartAtLessonList();
    // Window pixels from the top left: the page button, "Load Favorite Song" on page 15, the name field and Import.
    while (Shows("PreviousPage")) ClickText("PreviousPage");
    for (int page = 1; page < 15; ++page) Click(230, 402);
    Click(100, 254);
    WaitForScreen(screenMidiImport);
    Click(200, 287);
    Type((songs / "scale.mid").native());
    Click(60, 446);
    WaitForScreen(screenLessonSelection);
    const int graded = GetLessonMaxScore(firstFavoriteLesson);
    ASSERT_NE(graded, 867);
    StoreUserLessonScore(firstFavoriteLesson, 1, TessituraEnum::high, graded / 2);

    Bytes scores = *ReadFile(scoreFile_, largestRecordFile);
    Field(scoreBytes, firstFavoriteLesson - 1, 60, int16_t{0})(scores, scoreFile_);
    PutFile(scoreFile_, scores);
    scripted::SwitchOnNewMachine();
    StartProgram();
    ASSERT_EQ(CurrentScreen, screenUserSelection);
    EXPECT_EQ(GetLessonMaxScore(firstFavoriteLesson), graded);
    EXPECT_EQ(GetUserBestScore(firstFavoriteLesson, 1), 0);
    EXPECT_THAT(Log(), HasSubstr("1 of the 122 records start afresh"));
}

// A start killed after it kept the damaged file, before it saved the repaired one, finds the damage again, and keeps
// no second copy.
TEST_F(DamagedRecordsTest, ADamagedScoreFileIsKeptOnce) {
    StartWithScores();
    Bytes scores = *ReadFile(scoreFile_, largestRecordFile);
    Field(scoreBytes, 4, 60, int16_t{0})(scores, scoreFile_);
    PutFile(scoreFile_, scores);
    PutFile(scoreFile_.native() + ".old1", scores);
    scripted::SwitchOnNewMachine();
    StartProgram();
    EXPECT_THAT(Log(), HasSubstr("kept as ScoreFile.old1"));
    EXPECT_FALSE(fs::exists(scoreFile_.native() + ".old2"));
    EXPECT_EQ(GetUserBestScore(2, 1), 60);
}

}  // namespace
}  // namespace sonavo
