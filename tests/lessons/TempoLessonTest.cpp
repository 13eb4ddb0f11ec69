#include <algorithm>

#include "LessonTest.h"
#include "engine/Options.h"
#include "engine/Song.h"
#include "engine/Timeline.h"
#include "engine/View.h"
#include "frame/FrameClock.h"
#include "frame/Sound.h"
#include "lessons/narration/Lesson.h"
#include "lessons/tempo/TempoPieces.h"
#include "lessons/tempo/TempoScript.h"
#include "lessons/tempo/TempoTopics.h"
#include "scoreview/NotationTextures.h"
#include "scoreview/NoteState.h"

namespace sonavo {
namespace {

std::vector<scripted::PlayedSoundRec> PlayedOn(SourceRoleEnum role) {
    std::vector<scripted::PlayedSoundRec> sounds = scripted::PlayedSounds;
    std::erase_if(sounds, [&](const auto& sound) { return sound.Source != SoundSources[role]; });
    return sounds;
}

/// The refrain's tempo as the flute has played it: its last note starts after thirty beats.
double HeardTempo() {
    const auto notes = PlayedOn(sourceMelody);
    EXPECT_EQ(notes.size(), 28u);
    return notes.empty() ? 0 : 30 * 60'000 / (notes.back().TimeMs - notes.front().TimeMs);
}

class TempoLessonTest : public LessonTest {
protected:
    static void Open(int topic = 1) {
        OpenLesson(screenTempoIntro);
        PageTo(topic);
    }

    static void AnswerQuiz(bool rightly) {
        const auto isWanted = [&](const TempoMarkingRec& marking) {
            return (marking.Tempo == Options.Tempo) == rightly;
        };
        ClickText(std::ranges::find_if(tempoMarkings, isWanted)->Name);
    }

    static void EvaluateBars(const std::vector<int>& xs) {
        WaitForText("Set the bar lines", wholeLessonMs);
        for (const int x : xs) Click(x, 436);
        ClickText("Evaluate");
    }

    static void HearTheMarkings() {
        for (const auto& [name, tempo] : {std::pair{"Largo", 50},
                                          {"Adagio", 70},
                                          {"Andante", 90},
                                          {"Moderato", 105},
                                          {"Allegro", 127},
                                          {"Vivace", 140},
                                          {"Presto", 168}}) {
            WaitForText(std::string("Demo: ") + name + " Count Off", wholeLessonMs);
            scripted::PlayedSounds.clear();
            WaitForText(std::string("Listen to ") + name);
            EXPECT_TRUE(Shows("Tempo = " + std::to_string(tempo)));
            EXPECT_TRUE(RunUntil([] { return Shows("introduction: ") || Shows("processor speed too slow"); }));
            ASSERT_FALSE(Shows("processor speed too slow")) << name;
            EXPECT_NEAR(HeardTempo(), tempo, 0.2) << name;
        }
    }

    /// None of the clips on record was cut short by the next.
    static void ExpectEveryClipHeardOut(size_t count) {
        const auto clips = PlayedOn(sourceVoice);
        ASSERT_EQ(clips.size(), count);
        for (size_t i = 0; i + 1 < clips.size(); ++i) {
            const PcmRec& sound = scripted::BufferContent(clips[i].Buffer);
            const double endMs = clips[i].TimeMs + 1000.0 * static_cast<double>(sound.Samples.size()) / sound.Rate;
            EXPECT_LE(endMs, clips[i + 1].TimeMs) << "clip " << i;
        }
    }
};

TEST_F(TempoLessonTest, PlaysToItsEndTwiceAndMovesTheBookmark) {
    for (int visit = 1; visit <= 2; ++visit) {
        Open();
        WaitForText("want to learn something");
        WaitForText("Listen to the beat 60 bpm", wholeLessonMs);
        WaitForText("Listen to the beat 120 bpm");
        HearTheMarkings();
        WaitForText("Listen for the tempo");
        AnswerQuiz(true);
        EvaluateBars({359, 572, 785, 998});
        WaitForText("- implied metric accents", wholeLessonMs);
        EXPECT_EQ(Bookmark() == 7, visit == 2);
        WaitForScreen(screenLessonSelection);
        EXPECT_EQ(Bookmark(), 7);
    }
}

TEST_F(TempoLessonTest, TheClicksKeepTheBeatFromTheCountOffIntoThePiece) {
    Open();
    scripted::PlayedSounds.clear();
    NextPage();
    WaitForText("Pretty slow");

    const auto clicks = PlayedOn(sourceEffects);
    ASSERT_GE(clicks.size(), 12u);
    for (size_t beat = 0; beat < clicks.size(); ++beat)
        EXPECT_NEAR(clicks[beat].TimeMs - clicks[0].TimeMs, 1000 * beat, 5);
}

TEST_F(TempoLessonTest, SlowFramesNeitherStallTheScriptNorCutItsClips) {
    Open(5);
    scripted::PlayedSounds.clear();
    scripted::FrameCostMs = 120;
    WaitForText("with a mood or a feeling", wholeLessonMs);
    scripted::FrameCostMs = 1;
    WaitForText("As a visual cue", wholeLessonMs);
    ExpectEveryClipHeardOut(22);

    scripted::FrameCostMs = 60;
    WaitForText("processor speed too slow");
}

TEST_F(TempoLessonTest, TheNowBarStopsAboveTheMessageBar) {
    Open(2);
    WaitForText("Listen to the beat 60 bpm");
    const auto isNowBar = [](const scripted::ShapeRec& shape) {
        return shape.Points.size() == 2 && shape.Points[0].X == shape.Points[1].X && shape.Points[1].Y == 650;
    };
    for (int frame = 0; frame < 20; ++frame) {
        RunFor(tickMs);
        const auto& shapes = scripted::ShownFrame().Shapes;
        const auto nowBar = std::ranges::find_if(shapes, isNowBar);
        ASSERT_NE(nowBar, shapes.end());
        EXPECT_GE(nowBar->Points[0].Y, 101);
    }
}

TEST_F(TempoLessonTest, TheMouthMovesOnlyWhilePurrinTalks) {
    Open();
    const auto mouthAt = [](int step) {
        EXPECT_TRUE(RunUntil([&] { return Narration.ScriptStep > step; }));
        return std::ranges::find(scripted::ShownFrame().Pictures, 3, &scripted::PictureRec::Depth)->Picture;
    };
    const Texture closed = mouthAt(115);
    const Texture narrow = mouthAt(122);
    EXPECT_NE(narrow, closed);
    EXPECT_NE(mouthAt(124), narrow);
    EXPECT_EQ(mouthAt(140), closed);
    EXPECT_EQ(mouthAt(150), narrow);
    EXPECT_EQ(mouthAt(196), closed);
}

TEST_F(TempoLessonTest, TheQuizAsksAgainUntilTheAnswerIsRight) {
    Open(topicQuiz);
    const int tempo = Options.Tempo;
    EXPECT_FALSE(Shows("Tempo = ") || Shows("Step"));
    AnswerQuiz(false);
    WaitForText("Try again!");
    EXPECT_FALSE(Shows("Tempo = "));
    WaitForText("Listen for the tempo");
    EXPECT_EQ(Options.Tempo, tempo);

    // It waits at the pace of the ticks when the refrain is over.
    RunFor(60'000);
    const int frames = scripted::FramesShown();
    RunFor(100 * tickMs);
    EXPECT_NEAR(scripted::FramesShown() - frames, 100, 2);
    EXPECT_FALSE(FrameClock.CaptureRunning);

    AnswerQuiz(true);
    WaitForText("Good");
    EXPECT_TRUE(Shows("Tempo = " + std::to_string(tempo)) && Shows("flow."));
}

TEST_F(TempoLessonTest, TheRefrainsWordsGoOnceItHasBeenPlayed) {
    Open(topicQuiz);
    ClickText("Notes");
    WaitForText("Step", 2000);
    EXPECT_TRUE(RunUntil([] { return !FrameClock.CaptureRunning; }, 60'000));
    RunFor(10 * tickMs);
    EXPECT_TRUE(Shows("Listen for the tempo"));
    EXPECT_FALSE(Shows("flow.") || Shows("Step"));

    AnswerQuiz(true);
    WaitForText("Good");
    EXPECT_TRUE(Shows("flow."));
}

TEST_F(TempoLessonTest, TheQuizOptionsFollowTheirBoxes) {
    Open(topicQuiz);
    ClickText("Rhythm Clicks");
    EXPECT_EQ(Options.BeatClicks, ClickEnum::rhythmClick);
    ClickText("Beat Clicks");
    ClickText("Walking Distance");
    ClickText("Count Off");
    WaitForText("Exercise: TempoMarking Count Off", 500);

    // The later topics load other pieces with other options.
    PageTo(topicSetTheBars);
    PageTo(topicQuiz);
    WaitForText("Listen for the tempo");
    EXPECT_EQ(Options.BeatClicks, ClickEnum::beatClicks);
    EXPECT_TRUE(Options.BlindExercise && Shows("2 sec"));
    ClickText("Beat Clicks");
    EXPECT_EQ(Options.BeatClicks, ClickEnum::noClicks);

    PreviousPage();
    NextPage();
    WaitForText("Listen for the tempo", 500);
    EXPECT_FALSE(Shows("2 sec"));
}

TEST_F(TempoLessonTest, BarLinesAreJudged) {
    Open(topicSetTheBars);
    const std::pair<std::vector<int>, std::string> cases[] = {
        {{359, 572, 785, 998, 217}, "Too many Bar lines"},
        {{359, 572, 785}, "You missed some Bar lines"},
        {{359, 572, 785, 927}, "You missed some Bar lines"},
        {{359, 572, 785, 998, 217, 217}, "Good"},
    };
    for (const auto& [xs, verdict] : cases) {
        EvaluateBars(xs);
        WaitForText(verdict, 5000);
    }
    WaitForText("The first beat of a measure", 2000);
}

TEST_F(TempoLessonTest, TheTwoSamplesAreDrawnBesideTheLessonsSongWithoutReplacingIt) {
    Open(topicSetTheBars);
    EvaluateBars({359, 572, 785, 998, 217, 217});
    ASSERT_TRUE(RunUntil([] { return Narration.ScriptStep + 1 >= inTheseTwoSamplesStep; }, wholeLessonMs));
    ASSERT_LT(Narration.ScriptStep, inTheseTwoSamplesStep);
    const SongHeaderRec song = Song;
    const LessonOptionsRec options = Options;
    const ViewRec view = View;
    const int noteCount = Tables.NoteCount;
    const auto accents = [] {
        return std::ranges::count(scripted::ShownFrame().Pictures,
                                  ForState(DecorationTextures[0], NoteStateEnum::future),
                                  &scripted::PictureRec::Picture);
    };
    // A frame is drawn before the script moves on within it, so the first frame of each stretch is the last of the
    // one before.
    for (const auto& [fromStep, untilStep, accented] : {std::tuple{inTheseTwoSamplesStep, inTheFirstSampleStep, 0},
                                                        {inTheFirstSampleStep, whereasInTheSecondStep, 2},
                                                        {whereasInTheSecondStep, afterHavingLearntStep, 4}}) {
        for (RunFor(tickMs); Narration.ScriptStep < untilStep; RunFor(tickMs)) {
            EXPECT_EQ(accents(), accented) << Narration.ScriptStep;
            EXPECT_TRUE(Song == song && Options == options && View == view && Tables.NoteCount == noteCount)
                << Narration.ScriptStep;
        }
        EXPECT_GT(Narration.ScriptStep, fromStep);
    }
}

TEST_F(TempoLessonTest, PagingCountsAsSolvingButEarnsNoBookmark) {
    const int bookmark = Bookmark();
    Open(topicBarsAndMeasures);
    WaitForText("Good", 5000);
    NextPage();
    NextPage();
    WaitForText("Good", 5000);
    NextPage();
    EXPECT_EQ(CurrentScreen, screenLessonSelection);
    EXPECT_EQ(Bookmark(), bookmark);
}

TEST_F(TempoLessonTest, ReturnTurnsThePageEvenAfterAnAlert) {
    Open();
    for (const Key key : {Key::escape, Key::left}) {
        Press(key);
        EXPECT_TRUE(Shows("Click \"Next\" to go forward"));
        NextPage();
        EXPECT_EQ(Narration.LessonTopic, 1);
    }
    Press(Key::enter);
    EXPECT_EQ(Narration.LessonTopic, 2);
}

TEST_F(TempoLessonTest, PagingAndQuittingAreSafeAtAnyMoment) { PageAndQuitAtRandom(screenTempoIntro, 12); }

}  // namespace
}  // namespace sonavo
