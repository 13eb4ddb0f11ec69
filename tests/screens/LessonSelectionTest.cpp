#include <functional>

#include "content/Catalogue.h"
#include "frame/Widget.h"
#include "screens/MenuTest.h"
#include "users/Scores.h"
#include "users/Users.h"

namespace sonavo {
namespace {

using LessonSelectionTest = MenuTest;

std::string Focus() { return KeyboardFocus.FocusedWidget ? KeyboardFocus.FocusedWidget->Caption : "nothing"; }

void ComeBackWithBookmark(int lesson) {
    SetUserBookmarkLesson(CurrentUser.CurrentUserId, lesson);
    ClickText("Change User");
    WaitForScreen(screenUserSelection);
    Press(Key::enter);
    WaitForScreen(screenLessonSelection);
}

TEST_F(LessonSelectionTest, OpensAtTheBookmark) {
    for (const int lesson : {8, 9, 122, 1}) {
        ComeBackWithBookmark(lesson);
        EXPECT_EQ(Focus(), LessonTitles[lesson]);
        EXPECT_EQ(Shows("PreviousPage"), lesson > 8);
        EXPECT_EQ(Shows("NextPage"), lesson < 121);
    }
}

TEST_F(LessonSelectionTest, ArrowKeysGoRoundTheLessonsAndAPageButton) {
    Press(Key::up);
    EXPECT_EQ(Focus(), "NextPage");
    Press(Key::up);
    EXPECT_EQ(Focus(), LessonTitles[8]);
    Press(Key::down);
    Press(Key::enter);
    EXPECT_EQ(Focus(), LessonTitles[9]);

    ComeBackWithBookmark(122);
    Press(Key::down);
    EXPECT_EQ(Focus(), "PreviousPage");
    Press(Key::down);
    EXPECT_EQ(Focus(), LessonTitles[121]);
}

TEST_F(LessonSelectionTest, AStrayKeysAlertGivesTheFocusBack) {
    Type("x");
    EXPECT_TRUE(Shows("Click a lesson or hit <Return>"));
    Press(Key::escape);
    EXPECT_EQ(Focus(), LessonTitles[1]);
    Press(Key::down);
    EXPECT_EQ(Focus(), LessonTitles[2]);
    Press(Key::enter);
    WaitForScreen(screenLessonOverview);
}

TEST_F(LessonSelectionTest, TheOverviewStartsOnReturnAfterAStrayKeysAlertIsDismissed) {
    const std::pair<const char*, std::function<void()>> dismissals[] = {
        {"Escape", [] { Press(Key::escape); }},
        {"Return", [] { Press(Key::enter); }},
        {"a click beside the buttons", [] { Click(500, 300); }},
    };
    for (const auto& [name, dismiss] : dismissals) {
        SCOPED_TRACE(name);
        ChooseLesson(songLesson);
        WaitForScreen(screenLessonOverview);
        Type("x");
        ASSERT_TRUE(Shows("Click \"Quit\" or hit <Return>"));
        dismiss();
        ASSERT_FALSE(Shows("Click \"Quit\""));
        Press(Key::enter);
        EXPECT_TRUE(RunUntil([] { return CurrentScreen != screenLessonOverview; }, 1000)) << ShownTexts();
        CurrentScreen = screenLessonSelection;
        WaitForScreen(screenLessonSelection);
    }
}

TEST_F(LessonSelectionTest, ChoosingBookmarksTheLessonAndComingBackKeepsThePage) {
    ChooseLesson(songLesson);
    WaitForText("Here is your first song!");
    LoadUsersFile();
    EXPECT_EQ(GetUserBookmarkLesson(CurrentUser.CurrentUserId), songLesson);

    SetUserBookmarkLesson(CurrentUser.CurrentUserId, 42);
    ClickText("ChangeLesson");
    WaitForScreen(screenLessonSelection);
    EXPECT_EQ(Focus(), LessonTitles[songLesson]);
}

TEST_F(LessonSelectionTest, ASkippedIntroductionIsStoredAndLeadsStraightToTheRun) {
    ClickText("NextPage");
    Click(350, 210);
    LoadScoreFile();
    EXPECT_TRUE(GetUserSkipIntroduction(songLesson, CurrentUser.CurrentUserId));
    EXPECT_FALSE(GetUserSkipIntroduction(2, CurrentUser.CurrentUserId));
    EXPECT_THAT(ShownTexts(), testing::HasSubstr("\nskip\n"));

    ChooseLesson(songLesson);
    WaitForScreen(screenExercise, 1000);
}

TEST_F(LessonSelectionTest, ShowsWhoHoldsTheHighScore) {
    StoreUserLessonScore(2, CurrentUser.CurrentUserId, TessituraEnum::high, 30);
    StoreUserLessonScore(2, AddUser("Bass", TessituraEnum::low), TessituraEnum::low, 80);
    RunFor(100);
    std::vector<std::string> row;
    for (const auto& text : scripted::ShownFrame().Texts) {
        if (text.Position.Y == 546) row.push_back(text.Text);
        if (text.Text == "Bass") {
            EXPECT_EQ(text.Ink, (Color{1, 0, 0}));
        }
    }
    EXPECT_THAT(row, testing::UnorderedElementsAre("30", "high", "80", "low", "Bass"));
}

}  // namespace
}  // namespace sonavo
