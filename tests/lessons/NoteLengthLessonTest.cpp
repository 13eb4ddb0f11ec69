#include <algorithm>
#include <cmath>
#include <optional>

#include "LessonTest.h"
#include "engine/Timeline.h"
#include "frame/FrameClock.h"
#include "frame/Sound.h"
#include "frame/SoundBank.h"
#include "lessons/narration/Lesson.h"
#include "platform/Drawing.h"
#include "support/music/Performers.h"

namespace sonavo {
namespace {

enum TopicEnum {
    pitchAndLength = 2,
    halfNoteDemo = 3,
    firstTake = 5,
    counting = 6,
    secondTake = 7,
    longerNotes = 8,
    wholeNoteDemo = 9,
    eighthsDemo = 11,
    farmSong = 12,
    farmSongDemo = 13,
    sixteenths = 14,
    sixteenthsDemo = 15,
};

/// The clapping piece's notes start at these seconds.
const std::vector<double> onTheBeat = {0, 1, 2, 3, 4, 5, 6, 8, 9, 11};

/// Claps at the given seconds of the take.
SoundFunction ClapsAt(std::vector<double> seconds) {
    return [=](double timeMs) {
        const double takeMs = FrameClock.CaptureClockMs + (timeMs - FrameClock.FrameStartTime) - Timeline.TimeShiftMs;
        double sound = 0;
        for (const double second : seconds) sound += 20000 * ClapSample(takeMs - 1000 * second);
        return sound;
    };
}

std::vector<double> Replaced(std::vector<double> seconds, double from, double to) {
    std::ranges::replace(seconds, from, to);
    return seconds;
}

std::vector<scripted::PlayedSoundRec> PlayedOn(SourceRoleEnum role) {
    std::vector<scripted::PlayedSoundRec> sounds = scripted::PlayedSounds;
    std::erase_if(sounds, [&](const auto& sound) { return sound.Source != SoundSources[role]; });
    return sounds;
}

class NoteLengthLessonTest : public LessonTest {
protected:
    static void Open(int topic = 1) {
        OpenLesson(screenNoteLengthIntro);
        PageTo(topic);
    }

    static void WaitForTopic(int topic) {
        ASSERT_TRUE(RunUntil([&] { return Narration.LessonTopic == topic; }, wholeLessonMs)) << "topic " << topic;
    }

    /// Each clip of the voice ended before the next began.
    static void ExpectNoClipCutShort() {
        const auto clips = PlayedOn(sourceVoice);
        for (size_t i = 0; i + 1 < clips.size(); ++i) {
            const PcmRec& sound = scripted::BufferContent(clips[i].Buffer);
            const double endMs = clips[i].TimeMs + 1000.0 * static_cast<double>(sound.Samples.size()) / sound.Rate;
            if (endMs <= clips[i + 1].TimeMs + 1) continue;
            ADD_FAILURE() << "clip " << i << " at " << clips[i].TimeMs << " ms is cut " << endMs - clips[i + 1].TimeMs
                          << " ms short";
        }
    }
};

TEST_F(NoteLengthLessonTest, PlaysToItsEndTwiceAndMovesTheBookmark) {
    for (int visit = 1; visit <= 2; ++visit) {
        scripted::RoomSound = ClapsAt(onTheBeat);
        Open();
        scripted::PlayedSounds.clear();
        WaitForText("Introduction Note Length: OldMcDonalds Count Off");
        WaitForText("In this lesson I introduce", wholeLessonMs);
        WaitForText("Listen to the half note", wholeLessonMs);
        WaitForText("Clap the rhythm", wholeLessonMs);
        WaitForText("Good, you did not fall into the trap", wholeLessonMs);
        WaitForTopic(secondTake);
        WaitForText("Good, you did not fall into the trap", wholeLessonMs);
        WaitForText("Listen to the whole note", wholeLessonMs);
        WaitForText("Listen to the eighth notes", wholeLessonMs);
        WaitForText("Listen to the counting", wholeLessonMs);
        WaitForText("Listen to the sixteenth notes", wholeLessonMs);
        WaitForText("and do some rhythm exercises.", wholeLessonMs);
        EXPECT_EQ(Bookmark() == 8, visit == 2);
        // Every clip of the script but the verdicts on faults and the second chance.
        EXPECT_EQ(PlayedOn(sourceVoice).size(), 168u);
        ExpectNoClipCutShort();
        WaitForScreen(screenLessonSelection, wholeLessonMs);
        EXPECT_EQ(Bookmark(), 8);
    }
}

TEST_F(NoteLengthLessonTest, EachClapIsJudged) {
    const std::pair<SoundFunction, std::string> takes[] = {
        {ClapsAt(onTheBeat), "Good, you did not fall into the trap"},
        {ClapsAt({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11}), "Sorry, this note had an after maxima"},
        {ClapsAt(Replaced(onTheBeat, 9, 9.2)), "Sorry, this note was too late"},
        {ClapsAt(Replaced(onTheBeat, 4, 3.8)), "Sorry, this note was too early"},
        {[](double) { return 0.0; }, "Clap louder"},
    };
    for (const auto& [claps, verdict] : takes) {
        SCOPED_TRACE(verdict);
        Open(firstTake);
        scripted::RoomSound = claps;
        WaitForTopic(counting);
        WaitForText(verdict, 7000);
        QuitLesson();
    }
}

TEST_F(NoteLengthLessonTest, TheSecondTakeIsRepeatedUntilItIsClean) {
    Open(secondTake);
    scripted::RoomSound = ClapsAt(Replaced(onTheBeat, 9, 9.2));
    WaitForTopic(longerNotes);
    WaitForText("Sorry, this note was too late", 7000);
    WaitForTopic(secondTake);
    scripted::RoomSound = ClapsAt(onTheBeat);
    WaitForTopic(longerNotes);
    WaitForText("Good, you did not fall into the trap", 7000);
    WaitForTopic(wholeNoteDemo);
}

TEST_F(NoteLengthLessonTest, AVerdictIsSpokenOnlyAboutTheTakeJustClapped) {
    Open(secondTake);
    scripted::RoomSound = ClapsAt(onTheBeat);
    WaitForText("Good, you did not fall into the trap", wholeLessonMs);
    WaitForTopic(wholeNoteDemo);
    for (const int topic : {counting, longerNotes}) {
        PageTo(topic);
        ASSERT_TRUE(RunUntil([] { return Shows("Even if it does not") || Shows("How do musicians cope"); }, 20'000));
        EXPECT_FALSE(Shows("Sorry") || Shows("Clap louder") || Shows("Good, you did"));
        EXPECT_EQ(Narration.LessonTopic, topic);
    }
}

TEST_F(NoteLengthLessonTest, ATakeLeftByAButtonOnItsResultIsJudgedAllTheSame) {
    const struct {
        int Take;
        void (*Leave)();
        int Verdict;
    } cases[] = {
        {firstTake, NextPage, counting},
        {secondTake, NextPage, longerNotes},
        {secondTake, PreviousPage, counting},
    };
    for (const auto& [take, leave, verdict] : cases) {
        SCOPED_TRACE(testing::Message() << "take " << take << " to " << verdict);
        Open(take);
        scripted::RoomSound = ClapsAt(Replaced(onTheBeat, 9, 9.2));
        WaitForText("See Notes and Pitch Curve", 30'000);
        leave();
        EXPECT_EQ(Narration.LessonTopic, verdict);
        WaitForText("Sorry, this note was too late", 7000);
        QuitLesson();
    }
}

/// Purrin, talking or conducting on the staff. The talking one's mouth lies over his body.
int FiguresShown() {
    constexpr double figureWidth = 190;
    constexpr double figureHeight = 210;
    constexpr double mouthDepth = 3;
    return static_cast<int>(std::ranges::count_if(scripted::ShownFrame().Pictures, [](const auto& picture) {
        const Rect& area = picture.Area;
        return std::abs(area.X2 - area.X1) == figureWidth && std::abs(area.Y2 - area.Y1) == figureHeight &&
               picture.Depth != mouthDepth;
    }));
}

TEST_F(NoteLengthLessonTest, OnePurrinSpeaksOverTheTake) {
    const struct {
        int Topic;
        bool Clapped;
        std::string_view Words;
    } cases[] = {
        {counting, false, "How do musicians cope"},
        {longerNotes, false, "Even if it does not"},
        {firstTake, true, "Good, you did not fall into the trap"},
        {secondTake, true, "Good, you did not fall into the trap"},
    };
    for (const auto& [topic, clapped, words] : cases) {
        SCOPED_TRACE(words);
        Open(topic);
        scripted::RoomSound = ClapsAt(onTheBeat);
        if (clapped) WaitForTopic(topic + 1);
        WaitForText(words, 20'000);
        for (int frame = 0; frame < 10; ++frame) {
            RunFor(tickMs);
            EXPECT_EQ(FiguresShown(), 1);
        }
        QuitLesson();
    }
}

/// Where the words under the notes stand.
constexpr double lyricY = 295;

/// The words under the notes, left to right.
std::vector<scripted::TextRec> LyricsShown() {
    std::vector<scripted::TextRec> words = scripted::ShownFrame().Texts;
    std::erase_if(words, [](const auto& text) { return text.Position.Y != lyricY; });
    std::ranges::sort(words, {}, [](const auto& text) { return text.Position.X; });
    return words;
}

TEST_F(NoteLengthLessonTest, TheFarmSongsWordsKeepApart) {
    const struct {
        int Topic;
        std::string_view Moment;
    } cases[] = {
        {1, "Introduction Note Length: OldMcDonalds"},
        {farmSong, "In this line of the farm song"},
        {farmSongDemo, "Demo: OldMcDonalds"},
    };
    const std::vector<std::string> refrain = {"Here", "a",   "chick,", "there", "a",      "chick,",
                                              "Ev-",  "ry-", "where",  "a",     "chick-", "chick"};
    constexpr int blankPx = 3;
    for (const auto& [topic, moment] : cases) {
        SCOPED_TRACE(moment);
        Open(topic);
        WaitForText(moment, 20'000);
        const std::vector<scripted::TextRec> words = LyricsShown();
        ASSERT_EQ(words.size(), refrain.size());
        for (size_t i = 0; i < words.size(); ++i) {
            EXPECT_EQ(words[i].Text, refrain[i]);
            if (i + 1 == words.size()) break;
            EXPECT_LE(words[i].Position.X + BitmapTextWidth(words[i].Font, words[i].Text) + blankPx,
                      words[i + 1].Position.X)
                << words[i].Text << " " << words[i + 1].Text;
        }
        QuitLesson();
    }
}

TEST_F(NoteLengthLessonTest, DemonstrationsPlayWhicheverWayTheyAreReached) {
    Open(eighthsDemo);
    WaitForText("Listen to the eighth notes");
    scripted::PlayedSounds.clear();
    WaitForTopic(eighthsDemo + 1);
    // The eighths are clicked as they are played.
    EXPECT_GE(PlayedOn(sourceEffects).size(), 12u);
    NextPage();
    WaitForText("Listen to the counting", 10'000);
    PageTo(halfNoteDemo);
    WaitForText("Listen to the half note", 10'000);
}

TEST_F(NoteLengthLessonTest, SixteenPagesLeadToTheListAndLeaveTheBookmark) {
    const int bookmark = Bookmark();
    Open();
    for (int page = 1; page <= 16; ++page) {
        // In the demonstrations the page is turned while the bar is counted off.
        RunFor(page % 2 == 1 ? 2500 : 300);
        NextPage();
    }
    EXPECT_EQ(CurrentScreen, screenLessonSelection);
    EXPECT_EQ(Bookmark(), bookmark);
    EXPECT_FALSE(FrameClock.CaptureRunning);
}

bool ShowsExactly(std::string_view text) {
    return std::ranges::any_of(scripted::ShownFrame().Texts, [&](const auto& shown) { return shown.Text == text; });
}

TEST_F(NoteLengthLessonTest, EachDemonstrationCountsOffUnderItsOwnTitle) {
    const struct {
        int Topic;
        std::string_view CountOff;
        std::string_view Run;
    } cases[] = {
        {halfNoteDemo, "Demo: Half Note Demo Count Off", "Demo: Half Note"},
        {firstTake, "Exercise: Half Note Count Off", "Exercise: Half Note"},
        {wholeNoteDemo, "Demo: Whole Note Demo Count Off", "Demo: Whole Note"},
        {eighthsDemo, "Demo: Eighth Note Demo Count Off", "Demo: Eighth Notes"},
        {farmSongDemo, "Demo: OldMcDonalds Count Off", "Demo: OldMcDonalds"},
        {sixteenthsDemo, "Demo: Sixteenth Note Demo Count Off", "Demo: Sixteenth Notes"},
    };
    for (const auto& [topic, countOff, run] : cases) {
        SCOPED_TRACE(countOff);
        Open(topic);
        EXPECT_TRUE(RunUntil([&] { return ShowsExactly(countOff); }, 5000));
        EXPECT_TRUE(RunUntil([&] { return ShowsExactly(run); }, 10'000));
        QuitLesson();
    }
}

TEST_F(NoteLengthLessonTest, TheHalfAndTheWholeNoteSinkInBeforePurrinGoesOn) {
    const struct {
        int Topic;
        double ShortestMs;
        double LongestMs;
    } cases[] = {
        {halfNoteDemo, 800, 900},
        {wholeNoteDemo, 800, 900},
        {eighthsDemo, 0, 100},
    };
    for (const auto& [topic, shortestMs, longestMs] : cases) {
        SCOPED_TRACE(topic);
        Open(topic);
        ASSERT_TRUE(RunUntil([] { return FrameClock.CaptureRunning; }, 5000));
        ASSERT_TRUE(RunUntil([] { return !FrameClock.CaptureRunning; }, 60'000));
        const double endMs = scripted::TimeMs();
        WaitForTopic(topic + 1);
        EXPECT_GE(scripted::TimeMs() - endMs, shortestMs);
        EXPECT_LE(scripted::TimeMs() - endMs, longestMs);
        QuitLesson();
    }
}

TEST_F(NoteLengthLessonTest, TheHalfNotesAndTheWholeNoteSoundOverTheSungQuarters) {
    const struct {
        int Topic;
        size_t WholeNotes;
    } cases[] = {{halfNoteDemo, 0}, {wholeNoteDemo, 1}};
    for (const auto& [topic, wholeNotes] : cases) {
        SCOPED_TRACE(topic);
        Open(topic);
        scripted::PlayedSounds.clear();
        WaitForTopic(topic + 1);
        std::vector<double> halves;
        std::vector<double> wholes;
        for (const scripted::PlayedSoundRec& sound : scripted::PlayedSounds) {
            if (sound.Buffer == SoundBuffers[fluteC5]) halves.push_back(sound.TimeMs);
            if (sound.Buffer == SoundBuffers[fluteC6]) wholes.push_back(sound.TimeMs);
        }
        const auto quarters = PlayedOn(sourceMelody);
        ASSERT_EQ(quarters.size(), 4u);
        ASSERT_EQ(halves.size(), 2u);
        EXPECT_NEAR(halves[0], quarters[0].TimeMs, 1);
        EXPECT_NEAR(halves[1], quarters[2].TimeMs, 1);
        ASSERT_EQ(wholes.size(), wholeNotes);
        if (wholeNotes > 0) {
            EXPECT_NEAR(wholes[0], quarters[0].TimeMs, 1);
        }
        QuitLesson();
    }
}

/// The left ends of the note heads that stand at `y`, as `DrawNoteGlyph` takes them.
std::vector<double> NoteHeadsAt(double y) {
    constexpr double glyphDepth = 10;
    constexpr double glyphWidth = 50;
    constexpr double glyphLeft = -2;
    constexpr double anchorAboveBottom = 34;
    std::vector<double> xs;
    for (const scripted::PictureRec& picture : scripted::ShownFrame().Pictures) {
        const Rect& area = picture.Area;
        if (picture.Depth != glyphDepth || area.X2 - area.X1 != glyphWidth || area.Y1 != y - anchorAboveBottom)
            continue;
        xs.push_back(area.X1 - glyphLeft);
    }
    std::ranges::sort(xs);
    return xs;
}

TEST_F(NoteLengthLessonTest, EachSceneOfThePitchTopicStandsInItsWindow) {
    const struct {
        int Step;
        std::string_view Scene;
        int Figures;
        std::optional<std::vector<double>> NotesAt530;
    } cases[] = {
        {290, "Purrin waits on the first piece", 1, std::nullopt},
        {4000, "the note values", 1, std::vector<double>{164, 224, 294, 364, 434}},
        {5300, "the quarter that is to be doubled", 1, std::vector<double>{294}},
        {5450, "the half note beside it", 1, std::vector<double>{294, 366}},
        {5880, "the notes slide away", 1, std::nullopt},
        {5905, "the last steps before the demonstration", 0, std::nullopt},
    };
    Open(pitchAndLength);
    for (const auto& [step, scene, figures, notes] : cases) {
        SCOPED_TRACE(scene);
        // The frame on show is the step before the one that comes next.
        ASSERT_TRUE(RunUntil([&] { return Narration.LessonTopic == pitchAndLength && Narration.ScriptStep > step; },
                             wholeLessonMs));
        EXPECT_EQ(FiguresShown(), figures);
        if (notes) {
            EXPECT_EQ(NoteHeadsAt(530), *notes);
        }
    }
}

TEST_F(NoteLengthLessonTest, TheWiderScaleStaysWhileTheSixteenthsAreCounted) {
    const struct {
        int Step;
        bool Scale;
    } cases[] = {{15100, false}, {15200, true}, {15500, true}, {15590, true}, {15620, false}};
    Open(sixteenths);
    for (const auto& [step, scale] : cases) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(RunUntil([&] { return Narration.LessonTopic == sixteenths && Narration.ScriptStep > step; },
                             wholeLessonMs));
        EXPECT_EQ(ShowsExactly("2 sec"), scale);
    }
}

TEST_F(NoteLengthLessonTest, PagingAndQuittingAreSafeAtAnyMoment) { PageAndQuitAtRandom(screenNoteLengthIntro, 12); }

}  // namespace
}  // namespace sonavo
