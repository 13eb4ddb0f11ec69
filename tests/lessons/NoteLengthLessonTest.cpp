#include <algorithm>

#include "LessonTest.h"
#include "engine/Timeline.h"
#include "frame/Capture.h"
#include "frame/FrameClock.h"
#include "frame/Sound.h"
#include "lessons/narration/Lesson.h"
#include "support/music/Performers.h"

namespace sonavo {
namespace {

enum TopicEnum {
    halfNoteDemo = 3,
    firstTake = 5,
    counting = 6,
    secondTake = 7,
    longerNotes = 8,
    wholeNoteDemo = 9,
    eighthsDemo = 11,
    farmSongDemo = 13,
};

/// The clapping piece's notes start at these seconds.
const std::vector<double> onTheBeat = {0, 1, 2, 3, 4, 5, 6, 8, 9, 11};

/// Claps at the given seconds of the take.
SoundFunction ClapsAt(std::vector<double> seconds) {
    return [=](double timeMs) {
        const double takeMs = CaptureClockMs + (timeMs - FrameStartTime) - TimeShiftMs;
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
        ASSERT_TRUE(RunUntil([&] { return LessonTopic == topic; }, wholeLessonMs)) << "topic " << topic;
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
        EXPECT_EQ(LessonTopic, topic);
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
    EXPECT_FALSE(CaptureRunning);
}

TEST_F(NoteLengthLessonTest, PagingAndQuittingAreSafeAtAnyMoment) { PageAndQuitAtRandom(screenNoteLengthIntro, 12); }

}  // namespace
}  // namespace sonavo
