// From the lesson list to the score and the replay, with the lessons of the course.

#include "RunFixture.h"
#include "content/Catalogue.h"
#include "engine/Song.h"
#include "engine/Timeline.h"
#include "frame/FrameClock.h"
#include "scoreview/NotationTextures.h"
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

    /// Without the options, straight from the score page.
    static void Replay() {
        Click(710, 530);
        WaitForText("Analyze your performance -> learn");
    }

    /// Runs the screen to its end, and gives the "Note ok" line of the scores panel in its last frame.
    static std::string LastPanelOf(ScreenEnum screen) {
        std::string line;
        while (CurrentScreen == screen) {
            scripted::FireTimer();
            for (const auto& text : scripted::ShownFrame().Texts) {
                if (text.Text.starts_with("Note ok")) line = text.Text;
            }
        }
        return line;
    }

    /// The texts of a row of the score view.
    static std::vector<scripted::TextRec> Row(int y) {
        std::vector<scripted::TextRec> row;
        for (const auto& text : scripted::ShownFrame().Texts) {
            if (text.Position.Y == y) row.push_back(text);
        }
        return row;
    }
};

constexpr int chordRowY = 580;
constexpr int syllableRowY = 295;
constexpr int countingRowY = 282;

TEST_F(JourneyTest, SingingLessonTwoScoresEightyAndStoppingLessonThreeNothing) {
    scripted::RoomSound = Singer();
    StartLesson(2);
    for (int note = 0; note < 8; ++note) {
        WaitForText("Listen 1 note");
        WaitForText("Sing 1 note");
    }
    WaitForScore();
    EXPECT_EQ(scripted::PlayedSounds.back().Buffer, SoundBuffers[purrinFeedbackExcellent]);
    EXPECT_EQ(GetUserBestScore(2, CurrentUser.CurrentUserId), 80);
    EXPECT_EQ(GetUserBookmarkLesson(CurrentUser.CurrentUserId), 3);
    const TotalCounts run = CurrentTotals();
    EXPECT_EQ(run[2], 8);
    Replay();
    EXPECT_EQ(LastPanelOf(screenReplay), "Note ok  = 8");
    EXPECT_EQ(CurrentTotals(), run);
    RunFor(200);

    ClickText("ChangeLesson");
    StartLesson(3);
    WaitForText("Listen 1 note");
    Press(Key::enter);
    WaitForScore();
    EXPECT_EQ(CurrentTotals(), TotalCounts{});
    EXPECT_EQ(GetUserBestScore(3, CurrentUser.CurrentUserId), 0);
}

// Their rests would have earned hundreds of points in silence, clapped and sung.
TEST_F(JourneyTest, InSilenceTheLessonsWithRestsKeepEveryCounterAtZeroOnThePanelAndThePage) {
    for (const int lesson : {11, 13}) {
        SCOPED_TRACE(LessonTitles[lesson]);
        StartLesson(lesson);
        WaitForScreen(screenExercise);
        int panels = 0;
        while (CurrentScreen == screenExercise) {
            scripted::FireTimer();
            for (const auto& text : scripted::ShownFrame().Texts) {
                const bool counter = std::ranges::any_of(
                    std::initializer_list<std::string_view>{"On Beat", "Note ok", "Loudness", "PitchHit"},
                    [&](std::string_view label) { return text.Text.starts_with(label); });
                if (!counter) continue;
                ++panels;
                ASSERT_TRUE(text.Text.ends_with(" = 0")) << text.Text << " at " << FrameClock.CaptureClockMs;
            }
        }
        EXPECT_GT(panels, 1000);
        WaitForScore();
        EXPECT_EQ(CurrentTotals(), TotalCounts{});
        EXPECT_TRUE(Shows("Low score: try again -- Okay ?")) << ShownTexts();
        for (const char* praise : {"HighScore:", "Peronal Record", "Congratulations!"}) EXPECT_FALSE(Shows(praise));
        ClickText("ChangeLesson");
        WaitForScreen(screenLessonSelection);
    }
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
    // Rendered a slice a frame.
    EXPECT_TRUE(RunUntil([] { return exists(LessonFolder(lesson) / "A060_0-5_Accompaniment.wav"); }, 10'000));
    Click(762, 472);

    scripted::RoomSound = Singer({.LateMs = 80});
    scripted::PlayedSounds.clear();
    ClickText("Go");
    WaitForScore();
    EXPECT_THAT(scripted::PlayedSounds, testing::Contains(testing::Field(&scripted::PlayedSoundRec::Buffer,
                                                                         SoundBuffers[FluteSound(firstPitch - 5)])));
    EXPECT_TRUE(Shows("Sorry No ScoreUpdate, because of parameter change or song-tempo mismatch"));
    EXPECT_GE(GradeLessonScore(Totals.PitchHitCount, lesson), 3);
    const TotalCounts run = CurrentTotals();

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

TEST_F(JourneyTest, AnIntervalDrillNamesOnlyTheNotesItShows) {
    StartLesson(firstIntervalLesson);
    WaitForScreen(screenExercise);
    ASSERT_EQ(LessonTitles[CurrentLesson], "Interval 2 Semitones Up");
    const auto hiddenShown = [] {
        return std::ranges::count(scripted::ShownFrame().Pictures, HiddenNoteTexture, &scripted::PictureRec::Picture);
    };
    // Until the learner sings, half of the notes stand hidden under their columns.
    for (int frame = 0; !Shows("Sing"); ++frame) {
        ASSERT_LT(frame, 100);
        SCOPED_TRACE(FrameClock.CaptureClockMs);
        const std::size_t columns = hiddenShown();
        ASSERT_GT(columns, 3U);
        EXPECT_LE(Row(syllableRowY).size(), columns);
        EXPECT_LE(Row(chordRowY).size(), columns);
        for (const int row : {syllableRowY, chordRowY}) {
            for (const auto& name : Row(row)) {
                const bool onAColumn = std::ranges::any_of(scripted::ShownFrame().Pictures, [&](const auto& picture) {
                    return picture.Picture == HiddenNoteTexture && std::abs(picture.Area.X1 + 12 - name.Position.X) < 2;
                });
                EXPECT_FALSE(onAColumn) << name.Text << " at " << name.Position.X;
            }
        }
        RunFor(300);
    }
}

TEST_F(JourneyTest, ChordsAndCountsStayWithTheNotesThatWaitForALateLearnerAlsoInTheReplay) {
    scripted::RoomSound = Singer({.LateMs = 1500});
    StartLesson(2);
    const auto checkRows = [] {
        const auto syllables = Row(syllableRowY);
        const auto onASyllable = [&](const scripted::TextRec& text) {
            return std::ranges::any_of(syllables, [&](const auto& syllable) {
                return std::abs(syllable.Position.X - text.Position.X) <= 1.5;
            });
        };
        for (const int row : {chordRowY, countingRowY}) {
            for (const auto& text : Row(row)) EXPECT_TRUE(onASyllable(text)) << text.Text << " at " << text.Position.X;
        }
    };
    WaitForScreen(screenExercise);
    int waits = 0;
    while (CurrentScreen == screenExercise) {
        SCOPED_TRACE(FrameClock.CaptureClockMs);
        checkRows();
        waits += Timeline.TimeShiftMs > 1000;
        RunFor(400);
    }
    EXPECT_GT(waits, 10);
    WaitForScore();
    Replay();
    int replayed = 0;
    for (; CurrentScreen == screenReplay; ++replayed) {
        SCOPED_TRACE(FrameClock.CaptureClockMs);
        checkRows();
        RunFor(400);
    }
    EXPECT_GT(replayed, 30);
}

}  // namespace
}  // namespace sonavo
