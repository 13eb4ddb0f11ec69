/// The fixture for the screens around a run, with a small song that the tests know note by note.
#pragma once

#include "support/program/ProgramTest.h"

namespace sonavo {

/// Stands in for the song of this lesson: C D E G in quarters, at tempo 60.
constexpr int songLesson = 10;

class MenuTest : public ProgramTest {
protected:
    /// Ends at Alto's lesson list.
    void SetUp() override;

    /// Turns the list's pages to the lesson and clicks it.
    void ChooseLesson(int lesson);
    /// Goes by way of the overview to the song's exercise options.
    void OpenSongOptions();
    /// Shows the score page as if a run had just earned these points.
    void FinishRun(int pitchHits);
    /// Replaces the text of the number field in that row of the left column; `y` counts from the window's bottom.
    void EnterNumber(int y, std::string_view keys);
};

}  // namespace sonavo
