#include <algorithm>
#include <array>

#include "content/Catalogue.h"
#include "content/LessonLoader.h"
#include "content/StandardOptions.h"
#include "frame/ScreenDriver.h"
#include "scoreview/Figures.h"
#include "screens/lesson/LessonScreens.h"
#include "users/GradeColor.h"
#include "users/Scores.h"
#include "users/Users.h"

namespace sonavo {
namespace {

constexpr int slotCount = 8;
constexpr int slotY[slotCount] = {568, 546, 524, 502, 480, 458, 438, 416};
constexpr int lastPage = (lastLesson - 1) / slotCount;

constexpr LabelRec labels[] = {
    {"Select Lesson / Exercise ", 20, 702},
    {"User:", 30, 650},
    {"Tessitura:", 300, 650},
    {"Lesson", 30, 590},
    {"skipIntro", 300, 590},
    {"PersonalScore", 420, 590},
    {"Tessit.", 550, 590},
    {"HighScore ", 650, 590},
    {"Tessit. ", 740, 590},
    {"Who: ", 830, 590},
    {"Show Exercise Options before starting the exercise ..", 30, 305},
    {"Quit Program .....", 470, 158},
    {"Change User ......", 470, 136},
};

/// The page that `ShowPage` has built. It outlasts a visit, so that a return from a lesson finds the same page.
struct LessonListRec {
    int Page = 0;  ///< From 0.
    std::array<WidgetRec, slotCount> LessonButtons;
    std::array<WidgetRec, slotCount> IntroToggles;
};

LessonListRec List;

void ShowPage(int page);

WidgetRec PreviousPageButton = DefaultButton(
    "PreviousPage", {30, 150, 354, 372}, [] { ShowPage(List.Page - 1); }, ClickTo("select previous lessons"));
WidgetRec NextPageButton = DefaultButton(
    "NextPage", {170, 290, 354, 372}, [] { ShowPage(List.Page + 1); }, ClickTo("select further lessons"));
WidgetRec ShowOptionsCheckBox = CheckBox(
    {}, {505, 525, 303, 321}, false, [] { LessonRoute.ShowExerciseOptions = ShowOptionsCheckBox.Ticked(); },
    ClickTo("set Show Options", "set ShowOptions"));
WidgetRec StatisticsButton =
    Button("Statistics", {30, 290, 252, 270}, LeadTo(screenStatistics), ClickTo("display statistics"));
WidgetRec ExitButton = Button("Exit", {650, 699, 158, 176}, Quit, ClickTo("ext program", "exit the program"));
WidgetRec ChangeUserButton = Button("Change User", {650, 760, 136, 154}, LeadTo(screenUserSelection),
                                    ClickTo("return to the User selection dialog", "select another User"));

int LessonInSlot(int slot) { return List.Page * slotCount + slot + 1; }

int SlotsInUse() { return std::min(slotCount, lastLesson - List.Page * slotCount); }

int Bookmark() { return std::clamp(GetUserBookmarkLesson(CurrentUser.CurrentUserId), 1, lastLesson); }

void ChooseLesson(int slot) {
    CurrentLesson = LessonInSlot(slot);
    LessonRoute.SkipIntroduction = List.IntroToggles[slot].Ticked();
    SetUserBookmarkLesson(CurrentUser.CurrentUserId, CurrentLesson);
    StartCurrentLesson();
    if (CurrentLesson == loadFavoriteLesson) CurrentScreen = screenMidiImport;
    if (IsEmptyFavorite(CurrentLesson)) CurrentScreen = screenFavoriteInfo;
}

const char* IntroCaption(bool skip) { return skip ? "skip" : "Intro"; }

void StoreIntroToggle(int slot) {
    WidgetRec& toggle = List.IntroToggles[slot];
    toggle.Caption = IntroCaption(toggle.Ticked());
    SetUserSkipIntroduction(LessonInSlot(slot), CurrentUser.CurrentUserId, toggle.Ticked());
}

/// The arrow keys go round the lessons and one of the page buttons.
bool MoveFocus(Key key) {
    if (key != Key::up && key != Key::down) return false;
    WidgetRec* const first = &List.LessonButtons.front();
    WidgetRec* const last = &List.LessonButtons[SlotsInUse() - 1];
    const bool onLesson = std::ranges::count(AddressesOf(List.LessonButtons), KeyboardFocus.FocusedWidget) > 0;
    const bool onPageButton =
        KeyboardFocus.FocusedWidget == &PreviousPageButton || KeyboardFocus.FocusedWidget == &NextPageButton;

    if (!onLesson) {
        KeyboardFocus.FocusedWidget = onPageButton && key == Key::up ? last : first;
    } else if (key == Key::up) {
        KeyboardFocus.FocusedWidget = KeyboardFocus.FocusedWidget != first ? KeyboardFocus.FocusedWidget - 1
                                      : List.Page > 0                      ? &PreviousPageButton
                                                                           : &NextPageButton;
    } else {
        KeyboardFocus.FocusedWidget = KeyboardFocus.FocusedWidget != last ? KeyboardFocus.FocusedWidget + 1
                                      : List.Page < lastPage              ? &NextPageButton
                                                                          : &PreviousPageButton;
    }
    return true;
}

FormRec Form{
    .StrayKey = {"Click a lesson or hit <Return>", "to start the lesson", "or \"Quit\" to return"},
    .StrayReturn = {"Click a leeson", "to start the lesson", "or \"Quit\" to return"},
    .OnKey = MoveFocus,
};

void FillSlot(int slot) {
    const int lesson = LessonInSlot(slot);
    const int y = slotY[slot];
    const bool skip = GetUserSkipIntroduction(lesson, CurrentUser.CurrentUserId);
    List.LessonButtons[slot] = DefaultButton(
        LessonTitles[lesson], {30, 290, y, y + 18}, [slot] { ChooseLesson(slot); }, ClickTo("select lesson"));
    List.IntroToggles[slot] = CheckBox(
        IntroCaption(skip), {300, 400, y, y + 18}, skip, [slot] { StoreIntroToggle(slot); },
        ClickTo("toggle intro <--> skip for this lesson"));
}

void ShowPage(int page) {
    List.Page = page;
    Form.Widgets = {&ShowOptionsCheckBox, &StatisticsButton, &ExitButton, &ChangeUserButton};
    if (List.Page > 0) Form.Widgets.push_back(&PreviousPageButton);
    if (List.Page < lastPage) Form.Widgets.push_back(&NextPageButton);
    for (int slot = 0; slot < SlotsInUse(); ++slot) {
        FillSlot(slot);
        Form.Widgets.insert(Form.Widgets.end(), {&List.LessonButtons[slot], &List.IntroToggles[slot]});
    }
    KeyboardFocus.FocusedWidget = &List.LessonButtons[std::min((Bookmark() - 1) % slotCount, SlotsInUse() - 1)];
}

void DrawScoresOfLesson(int lesson, int y) {
    const auto personal = GetUserLessonScore(lesson, CurrentUser.CurrentUserId);
    const auto best = GetLessonBestScore(lesson);
    SetColor(GradeColor(personal.Grade));
    DrawText(std::to_string(personal.Score), 420, y);
    SetColor(GradeColor(best.Grade));
    DrawText(std::to_string(best.Score), 650, y);
    SetColor(scoreBlue);
    DrawText(TessituraName(personal.Tessitura), 550, y);
    DrawText(TessituraName(best.Tessitura), 740, y);
    SetColor(HolderColor(best));
    DrawTextWithin(best.UserName, 830, y, 145);
}

}  // namespace

void ResetLessonSelection() { List = {}; }

void StartCurrentLesson() {
    ApplyStandardOptions(CurrentLesson);
    CurrentScreen = screenLessonLoader;
}

void EnterLessonSelection() {
    ShowOptionsCheckBox.SetTicked(LessonRoute.ShowExerciseOptions);
    ShowPage(Visit.PreviousScreen == screenUserSelection ? (Bookmark() - 1) / slotCount : List.Page);
}

void DisplayLessonSelection() {
    if (!ServeInput(Form)) return;
    BeginFrame();
    DrawTutorFrame(TutorFrame());
    DrawLabels(labels);
    DrawTextWithin(CurrentUser.CurrentUserName, 90, 650, 200);
    DrawText(TessituraName(CurrentUser.CurrentTessitura), 400, 650);
    DrawRule(15, 1100, 697);
    DrawRule(25, 985, 643);
    DrawTitledBox("Select Lesson: ", {25, 979, 409, 610});
    DrawTitledBox("Navigate: ", {25, 979, 351, 374});
    DrawTitledBox("Options: ", {25, 979, 300, 323});
    DrawTitledBox("Display Statistics: ", {25, 979, 249, 272});
    DrawTitledBox("Control:", {465, 983, 130, 178});
    for (int slot = 0; slot < SlotsInUse(); ++slot) DrawScoresOfLesson(LessonInSlot(slot), slotY[slot]);
    DrawForm(Form);
    DrawMessageBar(iconChoose, "Select a lesson");
    EndFrame();
}

}  // namespace sonavo
