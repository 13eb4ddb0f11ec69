#include "frame/ScreenDriver.h"
#include "screens/lesson/LessonPage.h"
#include "screens/lesson/LessonScreens.h"

namespace sonavo {
namespace {

constexpr LabelRec labels[] = {
    {"Lesson Overview ", 20, 702},
    {"Close Info box and start lesson ..", 350, 158},
    {"Choose new lesson ................", 350, 136},
};

WidgetRec StartButton =
    DefaultButton("Start", {660, 780, 158, 176}, GoOnToLesson, ClickTo("start the lesson", "start lesson"));
WidgetRec ChangeLessonButton = Button("ChangeLesson", {660, 780, 138, 156}, LeadTo(screenLessonSelection),
                                      ClickTo("return to the lesson select menu"));

const FormRec Form{
    .Widgets = {&StartButton, &ChangeLessonButton},
    .StrayKey = {"Click \"Quit\" or hit <Return>", "to return"},
    .StrayReturn = {"Click \"Quit\"", "to return"},
};

}  // namespace

void EnterLessonOverview() { KeyboardFocus.FocusedWidget = &StartButton; }

void DisplayLessonOverview() {
    if (!ServeInput(Form)) return;
    BeginFrame();
    DrawLessonPage(LessonIntroductionText(CurrentLesson), 240);
    DrawLabels(labels);
    DrawRule(15, 1100, 697);
    DrawTitledBox("Control:", {345, 983, 130, 178});
    DrawForm(Form);
    DrawMessageBar(iconInformation, "Read the Introduction to the lesson");
    EndFrame();
}

}  // namespace sonavo
