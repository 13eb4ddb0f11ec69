/// The fixture of the narrated lessons' tests.
#pragma once

#include "support/program/ProgramTest.h"

namespace sonavo {

class LessonTest : public ProgramTest {
protected:
    static constexpr double wholeLessonMs = 20 * 60'000;

    /// The room and the computer are put back too: an earlier test may have left a singer or slow frames.
    void SetUp() override;

    /// From the list of lessons to the first topic.
    static void OpenLesson(ScreenEnum lesson);

    static void NextPage() { Click(995, 706); }
    static void PreviousPage() { Click(870, 706); }
    static void QuitLesson() { Click(835, 728); }
    static void PageTo(int topic);

    static int Bookmark();

    /// Pages to and fro, quits and comes back at random moments, from the loading on. Each visit has to leave no
    /// picture, clip or capture behind, and the bookmark alone.
    static void PageAndQuitAtRandom(ScreenEnum lesson, int visits);
};

}  // namespace sonavo
