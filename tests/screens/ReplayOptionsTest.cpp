#include <cmath>
#include <numbers>

#include "base/Wave.h"
#include "content/LessonLoader.h"
#include "engine/Options.h"
#include "engine/Pitch.h"
#include "engine/Song.h"
#include "engine/Take.h"
#include "screens/MenuTest.h"
#include "screens/exercise/TakeFile.h"

namespace sonavo {
namespace {

constexpr int sensitivityY = 260;

class ReplayOptionsTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        OpenSongOptions();
    }

    void Sing() {
        scripted::RoomSound = [](double timeMs) {
            return 18000 * std::sin(2 * std::numbers::pi * 280 * timeMs / 1000);
        };
        ClickText("Go");
        WaitForScreen(screenScoreOverview);
    }

    void SingAndGoToReplay() {
        Sing();
        ClickText("Replay");
    }
};

TEST_F(ReplayOptionsTest, StartsFromTheStandardBandsButKeepsWhatShapedTheTake) {
    EnterNumber(282, "120\n");
    EnterNumber(238, "200\n");
    Options.PlayAccompaniment = true;
    SingAndGoToReplay();
    WaitForScreen(screenReplayOptions);

    EXPECT_EQ(Options.Tempo, 120);
    EXPECT_FALSE(Options.PlayAccompaniment);
    EXPECT_EQ(Options.CountOff, CountOffEnum::noCountOff);
    EXPECT_EQ(Options.PitchSensitivitySetting, 50);
    EXPECT_NEAR(Tables.Notes[0].BandHigh, PitchFrequency(pitchC4 + 0.5), 0.01);
}

TEST_F(ReplayOptionsTest, AWiderSensitivityChangesTheReplaysTotalsAndNeverTheScoreFile) {
    SingAndGoToReplay();
    WaitForScreen(screenReplayOptions);
    const int runHits = Totals.PitchHitCount;
    const auto scoreFile = ReadFile(Resource("ResourceFiles/ScoreFile"), largestRecordFile);

    EnterNumber(sensitivityY, "150\n\n");
    WaitForScreen(screenReplay);
    WaitForScreen(screenReplayOptions);
    EXPECT_GT(Totals.PitchHitCount, runHits + 30);
    EXPECT_EQ(Options.PitchSensitivitySetting, 150);
    EXPECT_EQ(ReadFile(Resource("ResourceFiles/ScoreFile"), largestRecordFile), scoreFile);
}

TEST_F(ReplayOptionsTest, WaitTillHitFixesTheSensitivity) {
    Options.WaitTillHit = true;
    FinishRun(0);
    ClickText("Replay");
    WaitForScreen(screenReplayOptions);
    EnterNumber(sensitivityY, "150\n");
    EXPECT_TRUE(Shows("Wait til Hit disables pitch sensitivity changes in replay"));
    EXPECT_EQ(Options.PitchSensitivitySetting, 50);
    EXPECT_FALSE(Shows("150"));
}

TEST_F(ReplayOptionsTest, WithoutOptionsScreensTheReplayComesFirst) {
    LessonRoute.ShowExerciseOptions = false;
    SingAndGoToReplay();
    WaitForScreen(screenReplay, 500);
    WaitForScreen(screenReplayOptions);
    Press(Key::enter);
    EXPECT_EQ(CurrentScreen, screenLessonSelection);
}

TEST_F(ReplayOptionsTest, AFailedExportKeepsTheTakeForTheNextOne) {
    SingAndGoToReplay();
    WaitForScreen(screenReplayOptions);
    std::filesystem::create_directory("ExportFile.txt");
    ClickText("Export");
    EXPECT_TRUE(Shows("could not be exported"));
    Press(Key::escape);
    std::filesystem::remove("ExportFile.txt");

    ClickText("Replay");
    WaitForScreen(screenReplay);
    WaitForScreen(screenReplayOptions);
    Click(728, 644);
    EXPECT_TRUE(Shows("File exported successfully to ExportFile.txt"));
    const Bytes take = *ReadFile(TakeFilePath(), largestTakeFile);
    EXPECT_GT(take.size(), 300'000u);
    Bytes expected = EncodeWaveHeader(take.size());
    expected.insert(expected.end(), take.begin(), take.end());
    EXPECT_TRUE(ReadFile("ExportFile.txt", largestWaveFile) == expected);
}

TEST_F(ReplayOptionsTest, TheNextStartReplaysThoughTheLastOneLeftInTheMiddleOfAReplay) {
    SingAndGoToReplay();
    WaitForScreen(screenReplayOptions);
    ClickText("Replay");
    WaitForScreen(screenReplay);
    RunFor(1000);

    StartAgainAtLessonList();
    OpenSongOptions();
    SingAndGoToReplay();
    WaitForScreen(screenReplayOptions);
    ClickText("Replay");
    WaitForScreen(screenReplay);
    WaitForScreen(screenReplayOptions);
}

// The take is the program's own, and one far too large for the recording is as damaged as one that cannot be read.
TEST_F(ReplayOptionsTest, ATakeTooLargeForTheRecordingIsANumberedStop) {
    SingAndGoToReplay();
    WaitForScreen(screenReplayOptions);
    PutSparseFile(TakeFilePath());
    EXPECT_EXIT(
        {
            ClickText("Replay");
            WaitForScreen(screenReplay);
        },
        testing::ExitedWithCode(9252 % 250), "");
    EXPECT_THAT(*ReadTextFile(Resource("ResourceFiles/debug.txt"), largestLog), testing::HasSubstr("stopNumber=9252"));
}

TEST_F(ReplayOptionsTest, ReplayingWhenNoLessonIsChosenIsANumberedStop) {
    Sing();
    CurrentLesson = 0;
    EXPECT_EXIT(
        {
            ClickText("Replay");
            WaitForScreen(screenReplayOptions);
        },
        testing::ExitedWithCode(9001 % 250), "");
    EXPECT_THAT(*ReadTextFile(Resource("ResourceFiles/debug.txt"), largestLog), testing::HasSubstr("stopNumber=9001"));
}

}  // namespace
}  // namespace sonavo
