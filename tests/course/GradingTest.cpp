#include "course/Course.h"
#include "screens/lesson/LessonScreens.h"
#include "support/music/Performers.h"
#include "support/program/ProgramTest.h"
#include "users/Scores.h"
#include "users/Users.h"

namespace sonavo {
namespace {

constexpr int shardCount = 8;
constexpr int passingGrade = 2;
constexpr int lastBuiltInScale = 4;
constexpr double longestRunMs = 20 * 60'000;

/// Each shard starts the program once, and takes every eighth exercise.
class GradingTest : public ProgramTest, public testing::WithParamInterface<int> {
protected:
    /// From the lesson's overview to the score page, through the microphone.
    static GradedScoreRec Take(int lesson, TessituraEnum tessitura, const std::function<SoundFunction()>& learner) {
        ForgetUserScores(CurrentUser.CurrentUserId);
        CurrentUser.CurrentTessitura = tessitura;
        CurrentLesson = lesson;
        StartCurrentLesson();
        WaitForScreen(screenLessonOverview);
        scripted::RoomSound = learner();
        ClickText("Start");
        WaitForScreen(screenScoreOverview, longestRunMs);
        RunFor(300);
        return GetUserLessonScore(lesson, CurrentUser.CurrentUserId);
    }
};

bool Clapping() { return Song.ExerciseType == ExerciseTypeEnum::rhythm; }

SoundFunction Perfect() { return Clapping() ? Clapper() : Singer(); }

SoundFunction Astray() {
    return Clapping() ? Clapper({.LateMs = 150}) : Singer({.CentsOff = CurrentLesson % 2 == 0 ? 200.0 : -200.0});
}

SoundFunction Silent() { return {}; }

TEST_P(GradingTest, OnlyAGoodLearnerGetsAGoodGrade) {
    StartAtLessonList();
    const std::vector<int> exercises = Exercises();
    for (std::size_t index = GetParam(); index < exercises.size(); index += shardCount) {
        const int lesson = exercises[index];
        // The voices take turns, also from one group of interval lessons to the next.
        const TessituraEnum voice = allTessituras[(lesson + lesson / lessonsPerIntervalGroup) % 3];
        SCOPED_TRACE(LessonTitles[lesson]);

        const GradedScoreRec perfect = Take(lesson, voice, Perfect);
        EXPECT_EQ(perfect.Grade, topGrade) << perfect.Score;
        // The first scales are built into the program, and their maxima are lenient.
        const double poorShare = lesson <= lastBuiltInScale ? 0.6 : 0.75;
        EXPECT_LT(GradeLessonScore(static_cast<int>(perfect.Score * poorShare), lesson), topGrade) << perfect.Score;
        EXPECT_LT(Take(lesson, voice, Astray).Grade, passingGrade);
        EXPECT_LT(Take(lesson, voice, Silent).Grade, passingGrade);
    }
}

INSTANTIATE_TEST_SUITE_P(Shard, GradingTest, testing::Range(0, shardCount));

}  // namespace
}  // namespace sonavo
