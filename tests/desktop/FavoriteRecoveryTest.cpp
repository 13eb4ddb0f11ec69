// What a start makes of a favourite whose import did not end as it should: killed while its song was graded, then
// damaged, its folder locked, or the records set up afresh around it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "content/Catalogue.h"
#include "content/import/FavoriteImport.h"
#include "support/TestMidi.h"
#include "support/desktop/Learner.h"
#include "users/Scores.h"

namespace sonavo {
namespace {

using testing::HasSubstr;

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

    std::string Log() const {
        return ReadOwnTextFile(desktop.Resource("ResourceFiles/debug.txt"), largestLog).value_or("");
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
// the song is not graded again: where its folder cannot be written, a later start still keeps what was sung since, and
// the log says which folder cannot be written.
TEST_F(FavoriteRecoveryTest, ScoresSungOnASongAreNotClearedByALaterStartWhenItsFolderCannotBeWritten) {
    StartAtLessonList();
    KillWhileGrading();
    const UnwritableFolder locked(LessonFolder(firstFavoriteLesson));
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
