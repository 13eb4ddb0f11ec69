#include "RunFixture.h"
#include "engine/Preparation.h"
#include "frame/FrameClock.h"
#include "scoreview/Figures.h"
#include "screens/exercise/TakeFile.h"

namespace sonavo {
namespace {

class ReplayTest : public RunFixture {
protected:
    static void StartReplay() {
        RunFor(100);
        scripted::PlayedSounds.clear();
        scripted::RoomSound = {};
        CurrentScreen = screenReplay;
        scripted::FireTimer();
    }

    static TotalCounts FinishReplay() {
        WaitForScreen(screenReplayOptions, 400'000);
        return CurrentTotals();
    }

    /// From 1 to 449.
    static void SeekTo(int cursor) { Click(490 + cursor, 685); }
};

/// The lines of the scores panel, as the window shows them now.
std::string ShownPanel() {
    std::string panel;
    for (const scripted::TextRec& text : scripted::ShownFrame().Texts) {
        for (const char* label : {"On Beat  = ", "Note ok  = ", "Loudness = ", "PitchHit = "}) {
            if (text.Text.starts_with(label)) panel += text.Text + "\n";
        }
    }
    return panel;
}

std::string PanelOf(const TotalCounts& totals) {
    const auto [pitch, onBeat, noteOk, loudness] = totals;
    return "On Beat  = " + std::to_string(onBeat) + "\nNote ok  = " + std::to_string(noteOk) +
           "\nLoudness = " + std::to_string(loudness) + "\nPitchHit = " + std::to_string(pitch) + "\n";
}

struct LastPanelRec {
    std::string Panel;
    double ShownMs = 0;  ///< Until the next screen came.
};

/// Runs the screen to its end, and tells what its scores panel showed last, and for how long.
LastPanelRec LastPanel(ScreenEnum screen) {
    LastPanelRec last;
    double sinceMs = 0;
    const bool ended = RunUntil(
        [&] {
            if (const std::string panel = ShownPanel(); panel != last.Panel) {
                last.Panel = panel;
                sinceMs = scripted::TimeMs();
            }
            return CurrentScreen != screen;
        },
        400'000);
    EXPECT_TRUE(ended);
    last.ShownMs = scripted::TimeMs() - sinceMs;
    return last;
}

/// Sings and claps at once, a little late and flat, and leaves out some notes.
SoundFunction Beginner() {
    const auto singer = Singer({.CentsOff = -30, .LateMs = 20, .Omits = [](int note) { return note % 7 == 1; }});
    const auto clapper = Clapper({.LateMs = 35});
    return [=](double timeMs) { return 0.3 * singer(timeMs) + 0.8 * clapper(timeMs); };
}

TEST_F(ReplayTest, EndsOnTheTotalsOfTheRunWhereverItIsPausedOrSought) {
    for (const bool assisted : {false, true}) {
        for (const bool repeats : {false, true}) {
            SCOPED_TRACE(testing::Message() << "assisted " << assisted << ", repeats " << repeats);
            SetTestSong({{27}, {29, 8}, {31, 8}, {restPitch}, {32, 16, 'L'}, {34, 32, 'T'}, {36}, {38}}, 66, 3);
            Options.NoteAssistance = assisted ? NoteAssistEnum::wholePart : NoteAssistEnum::noNote;
            Options.RepeatPartOnMiss = repeats;
            const TotalCounts run = Run(Beginner());
            ASSERT_THAT(run, testing::Each(testing::Gt(0)));

            Options.CountOff = assisted ? CountOffEnum::countOffOn : CountOffEnum::noCountOff;
            StartReplay();
            EXPECT_EQ(FinishReplay(), run);

            StartReplay();
            WaitForText("Analyze your performance -> learn");
            for (const int cursor : {300, 1, 170, 90}) {
                RunFor(700);
                ClickText("Pause");
                SeekTo(cursor);
                ClickText("Resume");
            }
            EXPECT_EQ(FinishReplay(), run);
        }
    }
}

// Both end on the totals that the score page goes by, and leave them in view long enough to be read.
TEST_F(ReplayTest, EndsOnTheRunsFinalTotalsAndShowsThemAsLongAsTheRunDoes) {
    SetTestSong(scale);
    scripted::RoomSound = Singer();
    StartRun();
    const LastPanelRec run = LastPanel(screenExercise);
    const TotalCounts totals = CurrentTotals();
    ASSERT_EQ(totals[2], 8);
    EXPECT_EQ(run.Panel, PanelOf(totals));
    EXPECT_GT(run.ShownMs, 1500);

    StartReplay();
    const LastPanelRec replay = LastPanel(screenReplay);
    EXPECT_EQ(CurrentTotals(), totals);
    EXPECT_EQ(replay.Panel, run.Panel);
    EXPECT_NEAR(replay.ShownMs, run.ShownMs, tickMs);
}

TEST_F(ReplayTest, WaitsWhereTheRunWaitedAndSkipsWhereItSkipped) {
    SetTestSong(scale, 60, 2);
    Options.WaitTillHit = true;
    Options.PitchSensitivitySetting = 20;
    ApplyPitchSensitivity();
    scripted::RoomSound = Singer({.CentsOff = 35});
    StartRun();
    WaitForText("Sing 2 notes");
    RunFor(2000);
    ClickText("Skip");
    RunFor(3000);
    scripted::RoomSound = Singer();
    FinishRun();
    const TotalCounts run = CurrentTotals();
    const int shift = Timeline.TimeShiftMs;

    StartReplay();
    EXPECT_EQ(FinishReplay(), run);

    Options.PitchSensitivitySetting = 50;
    ApplyPitchSensitivity();
    StartReplay();
    EXPECT_GT(FinishReplay()[0], run[0]);
    EXPECT_EQ(Timeline.TimeShiftMs, shift);
}

TEST_F(ReplayTest, OtherOptionsChangeItsTotalsButNotTheTake) {
    SetTestSong(scale);
    ASSERT_EQ(Run(Singer({.CentsOff = 70}))[2], 0);
    const auto verdicts = Analysis.TickPitchVerdict;
    const std::vector<int16_t> take = LoadTakeFile();

    Options.PitchSensitivitySetting = 90;
    ApplyPitchSensitivity();
    StartReplay();
    EXPECT_EQ(FinishReplay()[2], 8);
    EXPECT_EQ(Analysis.ReplayPitchVerdict[10], verdictOk);
    EXPECT_TRUE(Analysis.TickPitchVerdict == verdicts);
    EXPECT_TRUE(std::equal(take.begin(), take.end(), Take.RecordingBuffer.begin()));
}

TEST_F(ReplayTest, TakeAndAccompanimentFollowTheCursor) {
    SetTestSong(scale);
    Run(Singer());
    Options.PlayAccompaniment = true;
    const int buffers = scripted::LiveBuffers();
    StartReplay();
    WaitForText("Analyze your performance");

    const int frames = scripted::FramesShown();
    SeekTo(225);
    EXPECT_LT(scripted::FramesShown() - frames, 10);
    EXPECT_EQ(Timeline.TickIndex, 86);
    EXPECT_FALSE(SourceIsPlaying(SoundSources[sourceVoice]) || SourceIsPlaying(SoundSources[sourceAccompaniment]));

    ClickText("Resume");
    ASSERT_TRUE(RunUntil([] { return Timeline.TickIndex == 100; }));
    EXPECT_NEAR(AccompanimentMs(), FrameClock.CaptureClockMs, 5);
    EXPECT_NEAR(SamplesToMs(scripted::SourcePosition(SoundSources[sourceVoice]) - blockSamples),
                FrameClock.CaptureClockMs, 5);
    EXPECT_EQ(scripted::BufferContent(AttachedBuffer(SoundSources[sourceVoice])).Samples, LoadTakeFile());

    Press(Key::enter);
    EXPECT_EQ(CurrentScreen, screenReplayOptions);
    EXPECT_EQ(scripted::LiveBuffers(), buffers);
}

TEST_F(ReplayTest, EndsNormallyAtTheRightEdgeAfterClicksInTheCountOffAndWithoutATake) {
    SetTestSong({{27}, {29}}, 120);
    const TotalCounts run = Run(Singer());
    StartReplay();
    WaitForText("Prepare for listening to the replay");
    EXPECT_FALSE(Shows("Resume"));
    for (int clicks = 0; clicks < 100 && Shows("Prepare"); ++clicks) SeekTo(100);
    SeekTo(449);
    ClickText("Resume");
    EXPECT_EQ(FinishReplay(), run);

    StartRun();
    WaitForText("Synchronize");
    Press(Key::enter);
    StartReplay();
    EXPECT_EQ(FinishReplay(), TotalCounts{});
}

TEST_F(ReplayTest, PurrinWalksAboveTheNavigation) {
    SetTestSong(scale);
    Run(Singer());
    StartReplay();
    WaitForText("Analyze your performance");
    const auto navigation = std::ranges::find(scripted::ShownFrame().Texts, "Navigation:", &scripted::TextRec::Text);
    ASSERT_NE(navigation, scripted::ShownFrame().Texts.end());
    const double labelTop = navigation->Position.Y + 15;
    int walked = 0;
    for (; CurrentScreen == screenReplay; RunFor(500)) {
        for (const auto& picture : scripted::ShownFrame().Pictures) {
            const double height = picture.Area.Y2 - picture.Area.Y1;
            if (height != figureHeight) continue;
            ++walked;
            EXPECT_GE(picture.Area.Y1, labelTop) << FrameClock.CaptureClockMs;
        }
    }
    EXPECT_GT(walked, 10);
}

}  // namespace
}  // namespace sonavo
