#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "frame/PopupMenu.h"
#include "frame/ScreenDriver.h"
#include "frame/TextEdit.h"

namespace sonavo {
namespace {

using enum InputKindEnum;
using testing::ElementsAre;

class ScreenDriverTest : public testing::Test {
protected:
    /// The last test's edit, pop-up and focus point at its own widgets, which are gone.
    ScreenDriverTest() {
        ResetPopupMenu();
        ResetTextEdit();
        ResetScreenDriver();
        ResetMessageBar();
    }

    FieldRec Digits() {
        return {[](char c, std::string_view) { return std::isdigit(c); }, "Type",
                [this](const std::string& text, EditEndEnum) {
                    log_.push_back(text);
                    if (text == "0") SetAlertLines("Not 0");
                }};
    }

    /// All that is sent between two calls of Serve arrives within one frame.
    void Serve() { ServeInput(form_); }
    static void Send(InputKindEnum kind, Point at) { QueueInput({kind, at}); }
    static void Click(Point at) {
        for (const auto kind : {press, release}) Send(kind, at);
    }
    static void Press(Key which) { QueueInput({.Kind = key, .PressedKey = which}); }
    static void Type(std::string_view text) {
        for (const char c : text) QueueInput({.Kind = key, .PressedKey = Key::character, .Character = c});
    }

    std::vector<std::string> log_;
    WidgetRec go_ = DefaultButton(
        "Go", {0, 50, 0, 20}, [this] { log_.emplace_back("go"); }, ClickTo("go"));
    WidgetRec menu_ =
        PopupButton("a", {100, 150, 200, 220},
                    {{"a", "b", "c"}, "Choose", [this](int i) { log_.push_back("item " + std::to_string(i)); }}, {});
    WidgetRec first_ = TextField("12", {200, 240, 0, 20}, Digits(), {});
    WidgetRec second_ = TextField("7", {300, 340, 0, 20}, Digits(), {});
    FormRec form_{.Widgets = {&first_, &go_, &menu_, &second_}, .StrayKey = {"Click Go"}};
};

TEST_F(ScreenDriverTest, AQuickTapOpensAMenuAndASecondChooses) {
    Click(menu_.Area.Center());
    Serve();
    ASSERT_TRUE(PopupOpen());
    Click({120, 168});
    Click(go_.Area.Center());
    Serve();
    EXPECT_THAT(log_, ElementsAre("item 1", "go"));
    EXPECT_EQ(menu_.Caption, "b");
}

TEST_F(ScreenDriverTest, OnlyALeftReleaseOverAButtonActs) {
    Send(press, go_.Area.Center());
    Send(drag, go_.Area.Center());
    Serve();
    EXPECT_EQ(MessageBar.PointerHint, "Release Button to go");
    Send(release, {60, 10});
    QueueInput({release, go_.Area.Center(), true});
    Serve();
    EXPECT_THAT(log_, ElementsAre());
}

TEST_F(ScreenDriverTest, EditingFollowsTheCursorAndTabGoesToTheNextField) {
    Click({213, 10});
    Type("3x4");
    for (const Key which : {Key::backspace, Key::del, Key::left, Key::left, Key::left}) Press(which);
    Type("9");
    Press(Key::tab);
    Type("5");
    Press(Key::escape);
    Serve();
    EXPECT_THAT(log_, ElementsAre("913"));
    EXPECT_EQ(second_.Caption, "7");
    EXPECT_EQ(EditedField(), nullptr);
}

TEST_F(ScreenDriverTest, ALongTextSlidesToKeepTheCursorInItsField) {
    BeginEdit(first_);
    Type("345678");
    Serve();
    EXPECT_EQ(ViewOfField(first_).Text, "5678");
    EXPECT_EQ(ViewOfField(first_).Cursor, 4);
}

TEST_F(ScreenDriverTest, TheClickThatRaisesAnAlertDoesNotDismissItAndTheNextReachesNoWidget) {
    second_.Caption = "0";
    BeginEdit(second_);
    Click(go_.Area.Center());
    Serve();
    EXPECT_EQ(MessageBar.MessageLines.Line1, "Not 0");
    Click(go_.Area.Center());
    Serve();
    EXPECT_FALSE(AlertIsShown());
    EXPECT_THAT(log_, ElementsAre("0"));
}

TEST_F(ScreenDriverTest, ReturnActsOnlyWhileTheButtonHasTheFocus) {
    Press(Key::enter);
    Serve();
    EXPECT_EQ(MessageBar.MessageLines.Line1, "Click Go");
    Press(Key::escape);
    KeyboardFocus.FocusedWidget = &go_;
    Press(Key::enter);
    Serve();
    EXPECT_THAT(log_, ElementsAre("go"));
}

TEST_F(ScreenDriverTest, TheFocusComesBackWhenAnAlertIsDismissed) {
    const std::pair<const char*, std::function<void()>> dismissals[] = {
        {"Return", [] { Press(Key::enter); }},
        {"Escape", [] { Press(Key::escape); }},
        {"a click",
         [] {
             Click({500, 500});
         }},
        {"a click on a button", [this] { Click(menu_.Area.Center()); }},
    };
    for (const auto& [name, dismiss] : dismissals) {
        SCOPED_TRACE(name);
        log_.clear();
        KeyboardFocus.FocusedWidget = &go_;
        Type("x");
        Serve();
        ASSERT_EQ(MessageBar.MessageLines.Line1, "Click Go");
        dismiss();
        Press(Key::enter);
        Serve();
        EXPECT_FALSE(PopupOpen());
        EXPECT_THAT(log_, ElementsAre("go"));
    }
}

TEST_F(ScreenDriverTest, AButtonThatLeavesTakesTheEntryAndIsNotHeldByItsRefusal) {
    go_.Leaves = true;
    for (const char* entry : {"0", "5"}) {
        SCOPED_TRACE(entry);
        log_.clear();
        Click(second_.Area.Center());
        Press(Key::backspace);
        Type(entry);
        Click(go_.Area.Center());
        Serve();
        EXPECT_THAT(log_, ElementsAre(entry, "go"));
        EXPECT_FALSE(AlertIsShown());
        EXPECT_EQ(EditedField(), nullptr);
    }
}

}  // namespace
}  // namespace sonavo
