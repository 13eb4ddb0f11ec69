#include <cmath>

#include "course/Course.h"
#include "engine/Timeline.h"
#include "engine/View.h"
#include "scoreview/VisibleNotes.h"
#include "screens/lesson/LessonScreens.h"
#include "support/music/Performers.h"
#include "support/program/ProgramTest.h"

namespace sonavo {
namespace {

// The heights of the rows that name a note, as given to DrawText: lyrics, labels and their carets, chords.
constexpr int textRows[] = {295, 265, 271, 580};
constexpr int textIndent = 10;

class ListeningTest : public ProgramTest {
protected:
    static int LessonTitled(std::string_view title) {
        return static_cast<int>(std::ranges::find(LessonTitles, title) - LessonTitles.begin());
    }

    /// Sings the lesson to its score page, and gives what a frame of a listening phase wrote over a note that the
    /// learner has yet to find: the part's first note, in whose place the assistance sounds, or a hidden one.
    static std::vector<std::string> NamesGivenAway(int lesson) {
        CurrentLesson = lesson;
        StartCurrentLesson();
        WaitForScreen(screenLessonOverview);
        std::vector<bool> hidden;
        for (const NoteRec& note : LoadedMelody()) hidden.push_back(note.Hidden);
        scripted::RoomSound = Singer();
        ClickText("Start");
        std::vector<std::string> given;
        const bool done = RunUntil(
            [&] {
                if (Shows("Listen")) NoteNamesOver(hidden, given);
                return CurrentScreen == screenScoreOverview;
            },
            10 * 60'000);
        EXPECT_TRUE(done);
        return given;
    }

    static void NoteNamesOver(const std::vector<bool>& hidden, std::vector<std::string>& given) {
        for (int index = Timeline.CurrentPartFirst; index <= Timeline.CurrentPartLast; ++index) {
            if (!hidden[index] && index != Timeline.CurrentPartFirst) continue;
            const int x = NoteX(View, ScoreInForce(), Tables.Notes[index]) + textIndent;
            for (const scripted::TextRec& text : scripted::ShownFrame().Texts) {
                const bool inRow = std::ranges::count(textRows, static_cast<int>(text.Position.Y)) != 0;
                if (inRow && std::abs(text.Position.X - x) < 3 && text.Text.find_first_not_of(' ') != std::string::npos)
                    given.push_back(text.Text + " over note " + std::to_string(index));
            }
        }
    }
};

TEST_F(ListeningTest, TheSoundInTheHiddenNotesPlaceNamesNoNote) {
    StartAtLessonList();
    for (const char* title : {"Interval 5 Semitones Up (Last)", "Interval 3 Semitones Down (Last)",
                              "Intervals 5 Semitones (fixed ref)", "Intervals 7 Semitones (random ref)"}) {
        SCOPED_TRACE(title);
        const int lesson = LessonTitled(title);
        ASSERT_LE(lesson, lastLesson);
        EXPECT_THAT(NamesGivenAway(lesson), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace sonavo
