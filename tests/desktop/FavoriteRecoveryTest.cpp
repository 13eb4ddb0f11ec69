// What a start makes of a favourite whose import did not end as it should: killed while its song was graded, then
// damaged, its folder locked, or the records set up afresh around it.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <stdexcept>

#include "content/Catalogue.h"
#include "content/import/FavoriteImport.h"
#include "support/TestMidi.h"
#include "support/desktop/Learner.h"
#include "users/Scores.h"

namespace sonavo {
namespace {

using testing::HasSubstr;

/// The maximum of a favourite that no song has been graded in.
constexpr int emptyFavoriteMax = 867;

/// Keeps a folder from being written for as long as it lives. Root writes past the mode bits, so for root the folder is
/// made immutable instead. Either is undone at the end, or the temporary folder could not be removed.
class Unwritable {
public:
    explicit Unwritable(const Path& folder) : folder_(folder) {
        namespace fs = std::filesystem;
        if (geteuid() == 0) {
            SetImmutable(true);
        } else {
            fs::permissions(folder_, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                            fs::perm_options::remove);
        }
        if (access(folder_.c_str(), W_OK) == 0) {
            Undo();
            throw std::runtime_error(folder_.string() + " could not be made unwritable");
        }
    }
    ~Unwritable() { Undo(); }
    Unwritable(const Unwritable&) = delete;
    Unwritable& operator=(const Unwritable&) = delete;

private:
    void SetImmutable(bool immutable) const {
        const int descriptor = open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
        if (descriptor < 0) return;
        if (int flags = 0; ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            ioctl(descriptor, FS_IOC_SETFLAGS, &flags);
        }
        close(descriptor);
    }

    void Undo() const {
        if (geteuid() == 0) return SetImmutable(false);
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    }

    Path folder_;
};

class FavoriteRecoveryTest : public Learner {
protected:
    /// From the lesson list, into the first favourite, which is empty: the program is killed while it grades the song
    /// behind its bar, as when the learner pulls the plug. The song is in, and its grade is not stored.
    void KillWhileGrading() {
        PutFile(song, SparseTune(600));
        StartImport(song);
        Await(
            "the grading's bar",
            [&] {
                // The orange fill at the left end of the bar, whose outline runs from 362 to 762 and 475 to 495.
                const uint32_t pixel = desktop.Pixel(366, 485);
                const uint32_t red = pixel >> 16, green = pixel >> 8 & 0xFF, blue = pixel & 0xFF;
                return red > 0xC0 && green > 0x70 && green < 0xC0 && blue < 0x70;
            },
            60'000);
        desktop.KillProgram();
        if (!FavoriteAwaitsGrade(firstFavoriteLesson)) throw std::runtime_error("the grade was stored before the kill");
    }

    /// Only a start that got through shows the user list, and only there does this click quit.
    void StartAndQuitAtUserSelection() {
        desktop.StartProgram();
        desktop.WaitForFirstScreen();
        desktop.Click(640, 598);
        EXPECT_EQ(desktop.WaitForExit(), 0) << "the user list's Exit";
    }

    std::string Log() const { return ReadTextFile(desktop.Resource("ResourceFiles/debug.txt")).value_or(""); }

    static int MaxScore(int lesson) {
        LoadScoreFile();
        return GetLessonMaxScore(lesson);
    }

    const Path song = std::filesystem::absolute("song.mid");
};

// A favourite is the learner's own file, and may be anything: it is no part of the installation.
TEST_F(FavoriteRecoveryTest, AFavoriteDamagedAfterItsImportWasCutShortStopsNoStart) {
    StartAtLessonList();
    KillWhileGrading();
    PutFile(LessonFolder(firstFavoriteLesson) / notesFileName, "damaged");
    for (const int start : {1, 2}) {
        SCOPED_TRACE(start);
        StartAndQuitAtUserSelection();
        EXPECT_THAT(Log(), testing::Not(HasSubstr("stopNumber")));
    }
}

// A favourite's maximum is what its own song can earn, which no table of the program knows.
TEST_F(FavoriteRecoveryTest, AUsersFileSetUpAfreshKeepsEachFavoritesOwnMaximum) {
    PutFile(song, ScaleMidi());
    StartAtLessonList();
    StartImport(song);
    Await("the favourite's grade", [] {
        return exists(LessonFolder(firstFavoriteLesson) / notesFileName) && !FavoriteAwaitsGrade(firstFavoriteLesson);
    });
    const int graded = MaxScore(firstFavoriteLesson);
    ASSERT_NE(graded, emptyFavoriteMax);
    desktop.Click(670, 598);  // the lesson list's Exit
    ASSERT_EQ(desktop.WaitForExit(), 0);

    // A users file cut short, as by a full disk, is as good as none: first use sets the records up afresh.
    const Path usersFile = desktop.Resource("ResourceFiles/UsersFile");
    PutFile(usersFile, Bytes(*FileSize(usersFile) - 1, 0));
    StartAtUserListThroughFirstUse();
    desktop.Click(640, 598);  // the user list's Exit
    ASSERT_EQ(desktop.WaitForExit(), 0);
    StartAndQuitAtUserSelection();

    EXPECT_EQ(MaxScore(firstFavoriteLesson), graded);
    for (int lesson = firstFavoriteLesson + 1; lesson <= lastLesson; ++lesson) {
        EXPECT_EQ(MaxScore(lesson), emptyFavoriteMax) << lesson;
    }
}

// A start grades a song whose import was cut short, and clears its scores as part of that. Once the grade is stored,
// the mark that the song awaits one goes from its folder; where it cannot go, a later start still keeps what was sung
// since, and the log says which folder could not be written.
TEST_F(FavoriteRecoveryTest, ScoresSungOnASongAreNotClearedByALaterStartWhenItsFolderCannotBeWritten) {
    StartAtLessonList();
    KillWhileGrading();
    const Unwritable locked(LessonFolder(firstFavoriteLesson));
    StartAndQuitAtUserSelection();
    const int graded = MaxScore(firstFavoriteLesson);
    ASSERT_NE(graded, emptyFavoriteMax) << "the start graded the song";
    StoreUserLessonScore(firstFavoriteLesson, altoId, TessituraEnum::high, graded / 2);

    StartAndQuitAtUserSelection();
    LoadScoreFile();
    EXPECT_EQ(GetUserBestScore(firstFavoriteLesson, altoId), graded / 2);
    EXPECT_THAT(Log(), HasSubstr(LessonIds[firstFavoriteLesson]));
}

}  // namespace
}  // namespace sonavo
