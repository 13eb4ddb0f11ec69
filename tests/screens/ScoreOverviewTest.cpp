#include "content/Catalogue.h"
#include "engine/Options.h"
#include "engine/Song.h"
#include "engine/Take.h"
#include "frame/Sound.h"
#include "frame/SoundBank.h"
#include "screens/MenuTest.h"
#include "screens/score/RunResult.h"
#include "users/Scores.h"
#include "users/Users.h"

namespace sonavo {
namespace {

/// The song's maximum is 669 points.
class ScoreOverviewTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        OpenSongOptions();
        scripted::PlayedSounds.clear();
    }

    void RepeatLesson() {
        ClickText("RepeatLesson");
        WaitForScreen(screenLessonOverview);
        scripted::PlayedSounds.clear();
    }
};

TEST_F(ScoreOverviewTest, PurrinAnswersEachRunAsItDeserves) {
    const struct {
        int Score, Grade;
        const char* Feedback;
        const char* Evaluation;
        int Bookmark;
    } runs[] = {
        {0, 0, "Low score: try again", "was 0 no improvement this time 0", songLesson},
        {222, 1, "Peronal Record: Okay", "personalHighScore from 0 to 222", songLesson},
        {223, 2, "Peronal Record: Getting better", "personalHighScore from 222 to 223", songLesson + 1},
        {610, 4, "You set a new HighScore: Excellent", "Congratulations!", songLesson + 1},
        {300, 2, "First Threshold reached", "was 610 This Time you reached 300", songLesson + 1},
    };
    StoreUserLessonScore(songLesson, AddUser("Bass", TessituraEnum::low), TessituraEnum::low, 500);
    for (const auto& run : runs) {
        SCOPED_TRACE(run.Score);
        FinishRun(run.Score);
        EXPECT_TRUE(Shows(run.Feedback)) << ShownTexts();
        EXPECT_TRUE(Shows(run.Evaluation)) << ShownTexts();
        EXPECT_EQ(GetUserBookmarkLesson(CurrentUser.CurrentUserId), run.Bookmark);
        ASSERT_EQ(scripted::PlayedSounds.size(), 1u);
        EXPECT_EQ(scripted::PlayedSounds[0].Buffer, SoundBuffers[FeedbackSound(run.Grade)]);
        RepeatLesson();
        EXPECT_FALSE(SourceIsPlaying(SoundSources[sourceVoice]));
    }
    LoadScoreFile();
    EXPECT_EQ(GetUserBestScore(songLesson, CurrentUser.CurrentUserId), 610);
}

TEST_F(ScoreOverviewTest, AnEasedRunIsNotRecordedButMovesTheBookmark) {
    EnterNumber(282, "40\n");
    FinishRun(600);
    EXPECT_TRUE(Shows("Sorry No ScoreUpdate, because of parameter change or song-tempo mismatch"));
    EXPECT_TRUE(Shows("Your old personalHighScore was 0 This Time you reached 600")) << ShownTexts();
    EXPECT_FALSE(Shows("personalHighScore from"));
    EXPECT_FALSE(Shows("Congratulations!"));
    EXPECT_EQ(GetUserBestScore(songLesson, CurrentUser.CurrentUserId), 0);
    EXPECT_EQ(GetUserBookmarkLesson(CurrentUser.CurrentUserId), songLesson + 1);
    EXPECT_TRUE(scripted::PlayedSounds.empty());
}

// Rests and soft notes, which quiet ticks would satisfy, sung in silence.
TEST_F(ScoreOverviewTest, SilenceScoresNothingAndIsNotPraised) {
    PutFile(Resource(LessonIds[songLesson]) / notesFileName,
            "X:1\nT:Hush\nC:Nobody\nS:Test\nM:4/4\nL:1/4\nQ:1/4=60\nK:C\nz TC z TD | z TE z TG |]\n");
    ClickText("ChangeLesson");
    OpenSongOptions();
    Press(Key::enter);
    WaitForScreen(screenScoreOverview);
    RunFor(300);
    EXPECT_EQ(Totals, TotalsRec{});
    EXPECT_TRUE(Shows("Low score: try again -- Okay ?")) << ShownTexts();
    EXPECT_TRUE(Shows("Your old personalHighScore was 0 no improvement this time 0"));
    for (const char* praise : {"HighScore:", "Peronal Record", "Congratulations!"}) EXPECT_FALSE(Shows(praise));
    EXPECT_EQ(GetUserBookmarkLesson(CurrentUser.CurrentUserId), songLesson);
    EXPECT_EQ(scripted::PlayedSounds.back().Buffer, SoundBuffers[FeedbackSound(0)]);
}

TEST_F(ScoreOverviewTest, KeyCountOffAndAssistanceSoundsAreTheLearnersOwnChoice) {
    Options.Transpose = -5;
    Options.CountOff = CountOffEnum::noCountOff;
    Options.AssistanceVoice = VoiceEnum::sinus;
    Options.AssistanceClick = ClickEnum::beatClicks;
    FinishRun(100);
    EXPECT_EQ(GetUserBestScore(songLesson, CurrentUser.CurrentUserId), 100);
}

TEST_F(ScoreOverviewTest, EachTypeOfExerciseIsScoredByItsOwnTotal) {
    using enum ExerciseTypeEnum;
    Totals.PitchHitCount = 11;
    Totals.OnBeatScore = 22;
    Totals.LoudnessCount = 33;
    Totals.NoteOkCount = 4;
    const std::pair<ExerciseTypeEnum, int> cases[] = {
        {intervalLast, 11}, {rhythm, 22}, {loudness, 33}, {noteOk, 40}, {triad, 0}};
    for (const auto& [type, score] : cases) {
        sonavo::Song.ExerciseType = type;
        EXPECT_EQ(RecordRun().Score, score);
    }
}

TEST_F(ScoreOverviewTest, AFavouriteCountsWithAnyOptionsAndTheLastLessonKeepsTheBookmark) {
    CurrentLesson = lastLesson;
    Options.PlayAccompaniment = true;
    FinishRun(800);
    EXPECT_TRUE(Shows("You set a new HighScore"));
    EXPECT_EQ(GetUserBookmarkLesson(CurrentUser.CurrentUserId), lastLesson);
}

}  // namespace
}  // namespace sonavo
