// From the lesson list to the score and the replay, with the lessons of the course.

#include "RunFixture.h"
#include "content/Catalogue.h"
#include "engine/Song.h"
#include "users/Scores.h"
#include "users/Users.h"

namespace sonavo {
namespace {

class JourneyTest : public ProgramTest {
protected:
    void SetUp() override { StartAtLessonList(); }

    static void StartLesson(int lesson) {
        for (int page = 0; page < (lesson - 1) / 8; ++page) ClickText("NextPage");
        Click(160, 188 + 22 * ((lesson - 1) % 8));
        WaitForScreen(screenLessonOverview);
        ClickText("Start");
    }

    static void ShowOptions() { Click(515, 453); }

    static void WaitForScore() {
        WaitForScreen(screenScoreOverview, 400'000);
        RunFor(200);
    }
};

TEST_F(JourneyTest, SingingLessonTwoScoresEightyAndStoppingLessonThreeNothing) {
    scripted::RoomSound = Singer();
    StartLesson(2);
    for (int note = 0; note < 8; ++note) {
        WaitForText("Listen 1 note");
        WaitForText("Sing 1 note");
    }
    WaitForScore();
    EXPECT_EQ(scripted::PlayedSounds.back().Buffer, SoundBuffers[PurrinFeedbackExcellent]);
    EXPECT_EQ(GetUserBestScore(2, CurrentUserId), 80);
    EXPECT_EQ(GetUserBookmarkLesson(CurrentUserId), 3);

    ClickText("ChangeLesson");
    StartLesson(3);
    WaitForText("Listen 1 note");
    Press(Key::enter);
    WaitForScore();
    EXPECT_EQ(CurrentTotals(), Totals{});
    EXPECT_EQ(GetUserBestScore(3, CurrentUserId), 0);
}

TEST_F(JourneyTest, ASongInAnotherKeyIsCuedAccompaniedJudgedAndReplayedInThatKey) {
    constexpr int lesson = 10;
    ShowOptions();
    StartLesson(lesson);
    WaitForScreen(screenExerciseOptions);
    const int firstPitch = Tables.CountOffNote.Pitch;
    Click(366, 496);
    Press(Key::backspace);
    Type("-5\n");
    EXPECT_TRUE(exists(LessonFolder(lesson) / "A060_0-5_Accompaniment.wav"));
    Click(762, 472);

    scripted::RoomSound = Singer({.LateMs = 80});
    scripted::PlayedSounds.clear();
    ClickText("Go");
    WaitForScore();
    EXPECT_THAT(scripted::PlayedSounds, testing::Contains(testing::Field(&scripted::PlayedSoundRec::Buffer,
                                                                         SoundBuffers[FluteSound(firstPitch - 5)])));
    EXPECT_TRUE(Shows("Sorry No ScoreUpdate, because of parameter change or song-tempo mismatch"));
    EXPECT_GE(GradeLessonScore(PitchHitCount, lesson), 3);
    const Totals run = CurrentTotals();

    Click(710, 530);
    WaitForScreen(screenReplayOptions);
    Click(762, 472);
    ClickText("Replay");
    WaitForText("Analyze your performance -> learn");
    EXPECT_TRUE(SourceIsPlaying(SoundSources[sourceVoice]));
    EXPECT_TRUE(SourceIsPlaying(SoundSources[sourceAccompaniment]));
    WaitForScreen(screenReplayOptions, 400'000);
    EXPECT_EQ(CurrentTotals(), run);
}

}  // namespace
}  // namespace sonavo
