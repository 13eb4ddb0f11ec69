#include "LessonTest.h"

#include <random>

#include "frame/FrameClock.h"
#include "lessons/narration/Lesson.h"
#include "users/Users.h"

namespace sonavo {

void LessonTest::SetUp() {
    scripted::RoomSound = {};
    scripted::FrameCostMs = 1;
    scripted::PlugMicrophone(true);
    scripted::PlayedSounds.clear();
    StartAtLessonList();
}

void LessonTest::OpenLesson(ScreenEnum lesson) {
    CurrentScreen = lesson;
    WaitForText("Please wait: Initializing");
    ASSERT_TRUE(RunUntil([] { return !Shows("Please wait"); }));
}

void LessonTest::PageTo(int topic) {
    for (int pages = topic - Narration.LessonTopic; pages > 0; --pages) NextPage();
    for (int pages = Narration.LessonTopic - topic; pages > 0; --pages) PreviousPage();
    ASSERT_EQ(Narration.LessonTopic, topic);
}

int LessonTest::Bookmark() { return GetUserBookmarkLesson(CurrentUser.CurrentUserId); }

void LessonTest::PageAndQuitAtRandom(ScreenEnum lesson, int visits) {
    // The loading tune keeps its buffer.
    OpenLesson(lesson);
    QuitLesson();
    const int textures = scripted::LiveTextures();
    const int buffers = scripted::LiveBuffers();
    const int bookmark = Bookmark();

    std::mt19937 random(1);
    const auto linger = [&] { RunFor(random() % (random() % 2 == 0 ? 300 : 7000)); };
    for (int visit = 0; visit < visits; ++visit) {
        CurrentScreen = lesson;
        RunFor(1 + random() % 100);
        for (int clicks = visit * 7; clicks > 0 && CurrentScreen == lesson; --clicks) {
            random() % 3 == 0 ? PreviousPage() : NextPage();
            linger();
        }
        if (CurrentScreen == lesson) QuitLesson();
        ASSERT_EQ(CurrentScreen, screenLessonSelection) << "visit " << visit;
        EXPECT_EQ(scripted::LiveTextures(), textures);
        EXPECT_EQ(scripted::LiveBuffers(), buffers);
        EXPECT_FALSE(FrameClock.CaptureRunning);
        EXPECT_EQ(Bookmark(), bookmark);
    }
}

}  // namespace sonavo
