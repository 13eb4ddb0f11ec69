#include <algorithm>
#include <cmath>

#include "LessonTest.h"
#include "engine/Song.h"
#include "engine/Take.h"
#include "engine/Timeline.h"
#include "frame/FrameClock.h"
#include "frame/SoundBank.h"
#include "lessons/intro/IntroScript.h"
#include "lessons/intro/RunResults.h"
#include "lessons/intro/SustainedNotes.h"
#include "lessons/narration/Lesson.h"
#include "lessons/narration/Voice.h"
#include "scoreview/Feedback.h"
#include "scoreview/VisibleNotes.h"
#include "support/music/Performers.h"

namespace sonavo {
namespace {

enum TopicEnum {
    noiseTest = 2,
    singAnyNote = 4,
    moveTheBall = 6,
    beatRun = 8,
    waltzRun = 10,
    quiz = 12,
    closing,
};

constexpr std::string_view instruments[] = {"Trumpet", "Guitar", "Piano", "Organ", "Violin"};

SoundFunction Tone(double frequency, double peak = 15000) {
    return [=](double timeMs) { return peak * VoiceSample(frequency, timeMs); };
}

/// Two notes in turn, a second each.
SoundFunction Tones(double first, double second) {
    return [=](double timeMs) { return Tone(std::fmod(timeMs, 2000) < 1000 ? first : second)(timeMs); };
}

SoundFunction Scaled(SoundFunction sound, double gain) {
    return [=](double timeMs) { return gain * sound(timeMs); };
}

SoundFunction Both(SoundFunction one, SoundFunction other) {
    return [=](double timeMs) { return one(timeMs) + other(timeMs); };
}

double LengthMs(SoundBuffer buffer) {
    const PcmRec& sound = scripted::BufferContent(buffer);
    return 1000.0 * sound.Samples.size() / sound.Channels / sound.Rate;
}

bool WasPlayed(SoundBuffer buffer) {
    return std::ranges::count(scripted::PlayedSounds, buffer, &scripted::PlayedSoundRec::Buffer) > 0;
}

struct AttemptRec {
    SoundFunction Sound;
    std::string_view Answer;
};

class IntroLessonTest : public LessonTest {
protected:
    static void Open(int topic = 1) {
        OpenLesson(screenGeneralIntro);
        PageTo(topic);
    }

    static void WaitForTopic(int topic) {
        ASSERT_TRUE(RunUntil([&] { return Narration.LessonTopic == topic; }, wholeLessonMs));
    }

    /// Each attempt but the last fails, and is asked for again.
    static void Attempt(int exercise, const std::vector<AttemptRec>& attempts) {
        for (const auto& [sound, answer] : attempts) {
            SCOPED_TRACE(answer);
            scripted::RoomSound = sound;
            WaitForTopic(exercise);
            WaitForTopic(exercise + 1);
            WaitForText(answer, 1000);
        }
    }

    /// Waits for the quiz, and tells which melody it plays.
    static int HeardInstrument() {
        WaitForText("Which button plays the melody?", wholeLessonMs);
        const SoundBuffer melody = AttachedBuffer(SoundSources[sourceVoice]);
        for (int instrument = 0; instrument < std::ssize(instruments); ++instrument) {
            if (melody == ClipBuffer("MyBonnie" + std::string(instruments[instrument]))) return instrument;
        }
        throw std::runtime_error("no melody is playing");
    }

    static bool ShowsLoudnessCurve() {
        return std::ranges::any_of(scripted::ShownFrame().Shapes, [](const scripted::ShapeRec& shape) {
            return shape.Ink == LoudnessColor(verdictOk) && shape.Points.size() > 100;
        });
    }
};

TEST_F(IntroLessonTest, PlaysToItsEndWithoutCuttingAClipShortAndMovesTheBookmark) {
    Open();
    const double startMs = scripted::TimeMs();
    scripted::PlayedSounds.clear();
    Attempt(noiseTest, {{Tone(200), "I have got some noise"}});
    Attempt(singAnyNote, {{Tone(440), "Hey!"}});
    Attempt(moveTheBall, {{Tones(220, 440), "Interessting!"}});
    Attempt(beatRun, {{Clapper(), "Fantastic!"}});
    Attempt(waltzRun, {{Singer(), "All right!"}});
    ClickText(instruments[HeardInstrument()]);
    WaitForText("Yes!", 1000);
    WaitForText("Explore the lessons and have fun", wholeLessonMs);

    // Only the bank's notes and the melody of the quiz are meant to be cut off.
    auto voice = scripted::PlayedSounds;
    std::erase_if(voice, [](const auto& sound) { return sound.Source != SoundSources[sourceVoice]; });
    EXPECT_GT(voice.size(), 290u);
    for (size_t i = 0; i + 1 < voice.size(); ++i) {
        if (std::ranges::count(SoundBuffers, voice[i].Buffer) > 0 || voice[i + 1].Buffer == ClipBuffer("PurrinYes"))
            continue;
        EXPECT_LE(LengthMs(voice[i].Buffer), voice[i + 1].TimeMs - voice[i].TimeMs + 1) << "clip " << i;
    }

    EXPECT_EQ(Bookmark(), 1);
    WaitForScreen(screenLessonSelection);
    EXPECT_EQ(Bookmark(), 2);
    EXPECT_NEAR((scripted::TimeMs() - startMs) / 60'000, 15, 0.5);
}

TEST_F(IntroLessonTest, PagingThroughLeavesTheBookmark) {
    Open(closing);
    WaitForText("Yes!", 1000);
    NextPage();
    EXPECT_EQ(CurrentScreen, screenLessonSelection);
    EXPECT_EQ(Bookmark(), 1);
}

TEST_F(IntroLessonTest, SurvivesPagingAndQuittingAtAnyMoment) { PageAndQuitAtRandom(screenGeneralIntro, 12); }

TEST_F(IntroLessonTest, EveryTopicPlaysOutWithoutItsExercise) {
    Open(closing);
    for (const int topic : {11, 9, 7, 5, 3, 1}) {
        PageTo(topic);
        WaitForTopic(topic + 1);
    }
}

TEST_F(IntroLessonTest, TheNoiseTestAnswersByThePeak) {
    Open();
    Attempt(noiseTest, {{{}, "It seems that there is a problem"},
                        {Tone(200, 1000), "I could hear something"},
                        {Tone(200, 8000), "I could hear something"},
                        {Tone(200, 12000), "I have got some noise"}});
}

TEST_F(IntroLessonTest, TheSungNoteIsPlayedBackAndNamedButNotAfterPagingBack) {
    Open(singAnyNote - 1);
    Attempt(singAnyNote, {{{}, "Hmmm ..?"}, {Tone(440), "Hey!"}});
    WaitForText("as a A4", wholeLessonMs);
    ASSERT_TRUE(WasPlayed(SoundBuffers[purrinReplaySound]));
    const auto& samples = scripted::BufferContent(SoundBuffers[purrinReplaySound]).Samples;
    int periods = 0;
    for (size_t i = 1; i < samples.size(); ++i) periods += samples[i - 1] < 5000 && samples[i] >= 5000;
    EXPECT_NEAR(periods * 1000 / LengthMs(SoundBuffers[purrinReplaySound]), 440, 15);

    WaitForTopic(moveTheBall);
    PreviousPage();
    ASSERT_TRUE(RunUntil([] { return Shows("By the way") || Shows("Now, try to move the ball"); }));
    EXPECT_FALSE(Shows("By the way"));
}

TEST_F(IntroLessonTest, TheLowAndTheHighNoteHaveToLieApart) {
    Open(moveTheBall - 1);
    Attempt(moveTheBall,
            {{{}, "Hmmm ..?"}, {Tones(220, 262), "but the ball did not"}, {Tones(220, 440), "Interessting!"}});
    WaitForText("The lowest note was A3");
    WaitForText("The highest note was A4");
}

TEST_F(IntroLessonTest, TheClapsAreAnsweredByWhatWasWrongWithThem) {
    const auto allBut = [](int kept) { return Clapper({.Omits = [kept](int note) { return note >= kept; }}); };
    Open(beatRun - 1);
    Attempt(beatRun, {{Tone(200, 25000), "pretty Noisy here"},
                      {{}, "The maximum Amplitude"},
                      {Scaled(Clapper(), 0.65), "Clap louder"},
                      {Clapper({.LateMs = 200}), "Sorry, this note was too late"},
                      {Clapper({.LateMs = -200}), "Sorry, this note was too early"},
                      {Both(Clapper(), Clapper({.LateMs = 500})), "Sorry, this note had an after maxima"},
                      {Both(Scaled(allBut(4), 0.75), Scaled(Clapper(), 0.25)), "Sorry, this clap was too soft"},
                      {allBut(5), "Let us look at a beat sample"}});
    PreviousPage();
    Attempt(beatRun, {{Clapper(), "Fantastic!"}});
    EXPECT_GE(Totals.OnBeatScore, 81);
}

TEST_F(IntroLessonTest, TheQuietGapIsShownWithoutTouchingTheTake) {
    Open(beatRun - 1);
    Attempt(beatRun, {{Clapper({.LateMs = 200}), "Sorry, this note was too late"}});
    const AnalysisRec take = Analysis;
    // The tallest bar of the loudness curve over the second note.
    const auto tallestOverSecondNote = [] {
        const double from = NoteX(View, ScoreInForce(), Tables.Notes[1]);
        const double to = NoteX(View, ScoreInForce(), Tables.Notes[2]);
        double tallest = loudnessBaseY;
        for (const auto& shape : scripted::ShownFrame().Shapes) {
            if (shape.Kind != scripted::ShapeEnum::line) continue;
            for (std::size_t end = 0; end + 1 < shape.Points.size(); end += 2) {
                const Point bottom = shape.Points[end], top = shape.Points[end + 1];
                if (bottom.Y == loudnessBaseY && bottom.X == top.X && bottom.X >= from && bottom.X < to)
                    tallest = std::max(tallest, top.Y);
            }
        }
        return tallest;
    };
    ASSERT_TRUE(RunUntil([] { return Narration.ScriptStep > otherwiseItShouldStep; }, wholeLessonMs));
    for (RunFor(tickMs); Narration.ScriptStep < pleaseTryAgainStep; RunFor(tickMs)) {
        EXPECT_EQ(tallestOverSecondNote(), PeakY(2 * peakPerPixel)) << Narration.ScriptStep;
        EXPECT_TRUE(Analysis == take) << Narration.ScriptStep;
    }
}

TEST_F(IntroLessonTest, TheWaltzNeedsLoudFirstBeatsAndNormalOthers) {
    Open(waltzRun - 1);
    Attempt(waltzRun, {{{}, "You should speak"},
                       {Tone(220, 20000), "Emphasied notes"},
                       {Tone(220, 28000), "For normal notes"},
                       {Singer(), "All right!"}});
    EXPECT_TRUE(WasPlayed(ClipBuffer(waltzBackingClip)));

    // Back from the quiz, whose score has taken the place of the learner's waltz.
    WaitForTopic(quiz);
    PreviousPage();
    WaitForText("Purple means");
    EXPECT_TRUE(ShowsLoudnessCurve());
    WaitForTopic(quiz);
}

TEST_F(IntroLessonTest, PagingBackFromTheWaltzShowsTheBeatAgain) {
    Open(beatRun - 1);
    Attempt(beatRun, {{Clapper(), "Fantastic!"}});
    NextPage();
    PreviousPage();
    WaitForText("Let us look at a beat sample", 1000);
    EXPECT_EQ(Tables.NoteCount, 9);
    EXPECT_EQ(Song.MeterNumerator, 4);
    EXPECT_TRUE(ShowsLoudnessCurve());
}

TEST_F(IntroLessonTest, AWrongInstrumentIsAskedForAgainAndNoAnswerPasses) {
    Open(quiz);
    const int instrument = HeardInstrument();
    for (int wrong = 1; wrong < std::ssize(instruments); ++wrong) {
        ClickText(instruments[(instrument + wrong) % std::size(instruments)]);
        WaitForText("It was another Instrument", 1000);
        EXPECT_EQ(HeardInstrument(), instrument);
    }
    const double startMs = scripted::TimeMs();
    WaitForText("Yes!", wholeLessonMs);
    EXPECT_NEAR(scripted::TimeMs() - startMs, 93'000, 500);
}

TEST_F(IntroLessonTest, TheScoresInheritNothingFromAnEarlierSong) {
    for (const int topic : {beatRun, waltzRun, quiz}) {
        topic == beatRun ? Open(topic - 1) : PageTo(topic - 1);
        for (NoteRec& note : std::span(Tables.Notes).first(20)) note = {.Hidden = true, .SpacingMs = 900};
        NextPage();
        for (const NoteRec& note : std::span(Tables.Notes).first(Tables.NoteCount)) {
            EXPECT_FALSE(note.Hidden || note.SpacingMs != 0) << "topic " << topic;
        }
    }
}

TEST(SustainedNotesTest, ANoteIsHeldForSixTicksWithinATenth) {
    const std::pair<std::vector<double>, int> cases[] = {
        {{3, 200, 200, 200, 200, 200, 3}, 0},
        {{3, 200, 200, 200, 200, 200, 219}, 6},
        {{200, 200, 200, 200, 200, 180, 300}, 0},
        {{3, 3, 3, 3, 3, 3, 3, 3}, 0},
    };
    for (const auto& [frequencies, ticks] : cases) {
        EXPECT_EQ(FindLongestSustainedPitch(frequencies).value_or(SustainedNoteRec{}).Ticks, ticks);
    }
    const double twoNotes[] = {200, 200, 200, 200, 200, 206, 400, 400, 400, 400, 400, 400};
    EXPECT_DOUBLE_EQ(FindLongestSustainedPitch(twoNotes)->Frequency, 201);
}

TEST(SustainedNotesTest, TheRangeIgnoresNotesOfThreeTicks) {
    const double frequencies[] = {100, 100, 100, 3, 200, 200, 200, 200, 900, 900, 900, 300, 300, 300, 300};
    const auto range = FindPitchRange(frequencies);
    ASSERT_TRUE(range);
    EXPECT_DOUBLE_EQ(range->Low, 200);
    EXPECT_DOUBLE_EQ(range->High, 300);
    EXPECT_FALSE(FindPitchRange(std::span(frequencies).first(7)));
}

TEST(WaltzResultTest, OnlyPeaksInsideTheBandsCount) {
    struct CaseRec {
        int NormalPeak;
        int AccentPeak;
        WaltzResultEnum Result;
    };
    constexpr CaseRec cases[] = {
        {20000, 28000, WaltzResultEnum::passed},       {16001, 24001, WaltzResultEnum::passed},
        {20000, 24000, WaltzResultEnum::noAccent},     {16000, 28000, WaltzResultEnum::noNormalNote},
        {24000, 28000, WaltzResultEnum::noNormalNote},
    };
    for (const auto& [normalPeak, accentPeak, result] : cases) {
        SCOPED_TRACE(testing::Message() << normalPeak << ", " << accentPeak);
        Timeline.TickIndex = 3;
        Totals.LoudnessCount = 2;
        Analysis.TickLoudnessVerdict.fill(verdictOk);
        // The first tick is left out.
        Analysis.TickPeak.fill(0);
        Analysis.TickPeak[0] = 30000;
        Analysis.TickPeak[1] = normalPeak;
        Analysis.TickPeak[2] = accentPeak;
        EXPECT_EQ(JudgeWaltzRun(), result);
    }
    Totals.LoudnessCount = 1;
    EXPECT_EQ(JudgeWaltzRun(), WaltzResultEnum::tooQuiet);
}

}  // namespace
}  // namespace sonavo
