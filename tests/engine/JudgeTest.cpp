#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "base/Rounding.h"
#include "engine/Judge.h"
#include "engine/Options.h"
#include "engine/PerfectTake.h"
#include "engine/Pitch.h"
#include "engine/Schedulers.h"
#include "engine/Take.h"
#include "engine/Timeline.h"
#include "frame/FrameClock.h"
#include "support/music/Performers.h"
#include "support/music/TestSong.h"

namespace sonavo {
namespace {

/// Judges a take of that sound, until the song is over or for so long.
void Perform(const SoundFunction& sound, double limitMs = 10'000) {
    ClearSongMarks();
    RewindTimeline();
    ClearTake();
    while (Timeline.CurrentNote < Tables.NoteCount && Timeline.NowMs < limitMs) {
        AdvanceTick();
        for (int sample = 0; sample < blockSamples; ++sample) {
            Take.RecordingBuffer[Take.TakeWriteIndex++] =
                static_cast<int16_t>(sound(SamplesToMs(Timeline.NowSample + sample)));
        }
        AnalyzeTakeBlock();
    }
}

SoundFunction Steady(double pitch, double peak = 20000) {
    return [=](double timeMs) { return peak * VoiceSample(PitchFrequency(pitch), timeMs); };
}

double Silence(double) { return 0; }

constexpr int middleTick = 10;

TEST(Judge, PitchAndLoudnessAreJudgedAgainstTheNote) {
    struct CaseRec {
        char Dynamic;
        double Pitch, Peak;
        VerdictEnum PitchVerdict, LoudnessVerdict;
    };
    const CaseRec cases[] = {
        {' ', 36, 20000, verdictOk, verdictOk},        {' ', 36.45, 15000, verdictOk, verdictLow},
        {' ', 36.55, 25000, verdictHigh, verdictHigh}, {'L', 35.45, 25000, verdictLow, verdictOk},
        {'L', 48, 20000, verdictHigh, verdictLow},     {'T', 36, 15000, verdictOk, verdictOk},
        {'T', 36, 17000, verdictOk, verdictHigh},      {'T', 36, 0, verdictLow, verdictLow},
    };
    for (const CaseRec& one : cases) {
        SCOPED_TRACE(&one - cases);
        SetTestSong({{pitchA4, 16, one.Dynamic}});
        Perform(Steady(one.Pitch, one.Peak));
        EXPECT_EQ(Analysis.TickPitchVerdict[middleTick], one.PitchVerdict);
        EXPECT_EQ(Analysis.TickLoudnessVerdict[middleTick], one.LoudnessVerdict);
        EXPECT_EQ(Totals.NoteOkCount, one.PitchVerdict == verdictOk ? 1 : 0);
    }
}

TotalsRec TotalsOf(const SoundFunction& sound) {
    Perform(sound);
    return Totals;
}

/// A quarter rest at tempo 60 has this many quiet ticks.
constexpr int ticksOfARest = 22;

// Silence earns points only where it belongs to the learner's performance, and a rest alone is nobody's.
TEST(Judge, SingingThroughARestScoresNothingAndNeitherDoesSilenceWithoutANote) {
    SetTestSong({{restPitch}});
    EXPECT_EQ(TotalsOf(Steady(pitchA4)), TotalsRec{});
    EXPECT_EQ(TotalsOf(Silence), TotalsRec{});
}

TEST(Judge, ARestCountsOnlyAfterANoteThatWasSung) {
    SetTestSong({{restPitch}, {pitchA4}, {restPitch}, {pitchC4}, {restPitch}});
    const TotalsRec sung = TotalsOf(Singer());
    EXPECT_EQ(sung.NoteOkCount, 5);
    // The first rest alone has no sound of a note in its onset.
    EXPECT_EQ(sung.OnBeatScore, 1);
    EXPECT_GT(sung.PitchHitCount, 3 * ticksOfARest);

    EXPECT_EQ(TotalsOf(Silence), TotalsRec{});
    // A tone beside the first note, and then silence: the rests after it are not the learner's.
    const TotalsRec astray = TotalsOf([](double timeMs) { return timeMs < 2000 ? Steady(pitchA4 + 3)(timeMs) : 0; });
    EXPECT_EQ(astray.PitchHitCount + astray.NoteOkCount + astray.OnBeatScore, 0);
    EXPECT_LE(astray.LoudnessCount, ticksOfARest);

    // A cough on the first note's beat sounds like a clap: the rests on either side of that note count, the last not.
    const TotalsRec cough = TotalsOf([](double timeMs) { return 20000 * ClapSample(timeMs - 1000); });
    EXPECT_EQ(cough.NoteOkCount, 2);
    EXPECT_THAT(cough.PitchHitCount, testing::AllOf(testing::Gt(ticksOfARest), testing::Le(2 * ticksOfARest)));

    // Without the first note, the opening rest and the one after it earn nothing; the rest after the second note does.
    const TotalsRec second = TotalsOf(Singer({.Omits = [](int note) { return note == 1; }}));
    EXPECT_EQ(second.NoteOkCount, 2);
    EXPECT_EQ(second.OnBeatScore, 0);
    EXPECT_EQ(second.PitchHitCount, second.LoudnessCount);
    EXPECT_LT(second.PitchHitCount, sung.PitchHitCount / 2);
    EXPECT_GT(second.PitchHitCount, ticksOfARest);
}

TEST(Judge, TheRestsBeforeTheFirstNoteCountWhenItHasBeenSung) {
    SetTestSong({{restPitch}, {restPitch}, {pitchA4}, {pitchC4}});
    Perform(Singer(), 1900);
    EXPECT_EQ(Totals, TotalsRec{});
    Perform(Singer(), 2900);
    EXPECT_LE(Totals.PitchHitCount, ticksOfARest) << "the first note's own hits";
    EXPECT_EQ(Totals.NoteOkCount, 0);
    Perform(Singer(), 3100);
    EXPECT_EQ(Totals.NoteOkCount, 3);
    EXPECT_EQ(Totals.OnBeatScore, 2) << "one for each silent rest";
    EXPECT_GT(Totals.PitchHitCount, 2 * ticksOfARest);
}

TEST(Judge, AClapEarnsPointsByItsDistanceFromTheBeat) {
    struct CaseRec {
        int Accuracy;
        double LateMs;
        int Points;
    };
    const CaseRec cases[] = {{12, 0, 10},  {12, 25, 8},  {12, -25, 8}, {12, -110, 1}, {12, 118, 0},
                             {12, 200, 0}, {20, 118, 4}, {0, 0, 0},    {-5, 0, 0}};
    for (const CaseRec& one : cases) {
        SetTestSong({{pitchA4}, {pitchA4}});
        Options.BeatAccuracy = one.Accuracy;
        Perform([&](double timeMs) { return 20000 * ClapSample(timeMs - 1000 - one.LateMs); });
        EXPECT_EQ(Totals.OnBeatScore, one.Points) << "case " << &one - cases;
    }

    Options.BeatAccuracy = 12;
    Perform([](double timeMs) { return 20000 * (ClapSample(timeMs - 1000) + ClapSample(timeMs - 1500)); });
    EXPECT_EQ(Totals.OnBeatScore, 0) << "a second clap within the note";
}

TEST(Judge, WaitTillHitHoldsTheTimeLineUntilTheNoteIsFound) {
    SetTestSong({{pitchA4}, {pitchC4}});
    Options.WaitTillHit = true;
    Perform([](double timeMs) { return timeMs < 3000 ? 0 : Steady(pitchA4)(timeMs); }, 3700);
    EXPECT_EQ(Timeline.CurrentNote, 0);
    EXPECT_FALSE(WaitingForPitch());
    EXPECT_NEAR(Timeline.TimeShiftMs, 2800, tickMs);

    Perform(Steady(pitchA4));
    EXPECT_EQ(Timeline.CurrentNote, 1);
    EXPECT_TRUE(WaitingForPitch());
    EXPECT_EQ(Tables.Notes[0].ShiftAtEndMs, 0);
}

TEST(Judge, ATakeEndsAtItsLastTickAndCannotBeDrivenPastIt) {
    SetTestSong({{pitchA4}});
    RewindTimeline();
    ClearTake();
    Timeline.TickIndex = lastTakeTick - 2;
    EXPECT_TRUE(AdvanceTick());
    EXPECT_FALSE(AdvanceTick());
    EXPECT_EQ(Timeline.TickIndex, lastTakeTick);
    AdvanceTick();  // the relax phase's last tick still has its entry
    EXPECT_EXIT(AdvanceTick(), testing::ExitedWithCode(5003 % 250), "");
}

// A run ends on its last note, before that note's clap is scored; the performance here goes on to the song's end.
TEST(PerfectTake, EarnsWhatSingingOrClappingEveryNoteExactlyEarns) {
    SetTestSong({{27}, {29, 8}, {31, 8}, {restPitch}, {32, 16, 'L'}, {34, 32, 'T'}, {restPitch, 8}, {36}, {38}, {39}});
    const TotalsRec perfect = JudgePerfectTake();
    const TotalsRec sung = TotalsOf(Singer());
    EXPECT_NEAR(perfect.PitchHitCount, sung.PitchHitCount, 2);
    EXPECT_NEAR(perfect.LoudnessCount, sung.LoudnessCount, 2);
    EXPECT_EQ(perfect.NoteOkCount, 10);
    EXPECT_EQ(perfect.OnBeatScore, 0);

    Song.ExerciseType = ExerciseTypeEnum::rhythm;
    const TotalsRec clapped = JudgePerfectTake();
    const TotalsRec clapper = TotalsOf(Clapper());
    EXPECT_EQ(clapped.OnBeatScore, clapper.OnBeatScore - 10);
    EXPECT_GE(clapped.OnBeatScore, 9 * 7);
    EXPECT_EQ(clapped.PitchHitCount, clapper.PitchHitCount) << "the rests after claps";
}

// The part's end and the one tick after it may fall on either side of a slice.
TEST(PerfectTake, JudgedTickByTickEarnsWhatItEarnsAtOnce) {
    SetTestSong({{27}, {29, 8}, {restPitch}, {32, 16, 'L'}, {34, 32, 'T'}, {36}});
    const TotalsRec atOnce = JudgePerfectTake();
    const int ticks = Take.TakeTickCount;

    BeginPerfectTake();
    std::vector<double> progress;
    while (!StepPerfectTake(1)) progress.push_back(PerfectTakeProgress());
    EXPECT_EQ(Totals, atOnce);
    EXPECT_EQ(Take.TakeTickCount, ticks);
    EXPECT_EQ(std::ssize(progress), ticks);
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_GT(progress.back(), 0.9);
    EXPECT_EQ(PerfectTakeProgress(), 1);
}

TEST(Take, AWindowShownAgainIsTheOneItsTickHadAndTheAnalysisGoesOnUntouched) {
    SetTestSong({{pitchA4, 64}});
    // A leap, so that the window shown again has another period than the last one analysed.
    constexpr double leapMs = 1000;
    const auto sound = [low = Steady(pitchA4 - 12), high = Steady(pitchA4)](double timeMs) {
        return timeMs < leapMs ? low(timeMs) : high(timeMs);
    };
    Perform(sound, leapMs / 2);
    const int tick = Timeline.TickIndex;
    const auto smoothed = Analysis.SmoothedWindow;
    const auto marks = Analysis.PitchEventMarks;

    Perform(sound, 3 * leapMs);
    ASSERT_GT(Analysis.PreviousPeriod, 0);
    const auto analysed = std::make_unique<AnalysisRec>(Analysis);
    ShowTakeWindow(tick);
    EXPECT_TRUE(Analysis.SmoothedWindow == smoothed);
    EXPECT_TRUE(Analysis.PitchEventMarks == marks);
    analysed->SmoothedWindow = smoothed;
    analysed->PitchEventMarks = marks;
    EXPECT_TRUE(Analysis == *analysed);
}

TEST(Scroll, KeepsTheMusicInViewAtAnyTempo) {
    for (const int tempo : {30, 60, 120, 200}) {
        SetTestSong(std::vector<TestNoteRec>(80, {pitchA4}), tempo);
        RewindTimeline();
        while (Timeline.CurrentNote < Tables.NoteCount) {
            FrameClock.CapturedSampleCount += blockSamples;
            FrameClock.CaptureClockMs = Nearest(SamplesToMs(FrameClock.CapturedSampleCount));
            PassOverSounds();
            AdvanceUnjudgedTick();
            StartAutoScroll();
            const double x = (FrameClock.CaptureClockMs + Tables.Notes[Timeline.MelodyCursor - 1].SpacingMs -
                              View.Scroll.ViewOffsetMs) *
                                 View.PxPerMs +
                             View.NotesStartX;
            ASSERT_GE(x, View.NotesStartX) << tempo << " at " << FrameClock.CaptureClockMs;
            ASSERT_LT(x, 1124) << tempo << " at " << FrameClock.CaptureClockMs;
        }
    }
}

}  // namespace
}  // namespace sonavo
