#include "frame/ScreenDriver.h"
#include "screens/lesson/LessonPage.h"
#include "screens/lesson/LessonScreens.h"

namespace sonavo {
namespace {

WidgetRec CloseButton =
    DefaultButton("Close", {130, 193, 270, 288}, GoOnToLesson, ClickTo("return to the exercise choices"));

const FormRec Form{
    .Widgets = {&CloseButton},
    .StrayKey = {"Click \"Quit\" or hit <Return>"},
    .StrayReturn = {"Click \"Quit\" to return"},
};

}  // namespace

void EnterExerciseInfo() { KeyboardFocus.FocusedWidget = &CloseButton; }

void DisplayExerciseInfo() {
    if (!ServeInput(Form)) return;
    BeginFrame();
    DrawLessonPage(LessonDescription(CurrentLesson), 310);
    DrawText("start lesson", 130, 290);
    DrawForm(Form);
    DrawMessageBar(iconInformation, "Info about Song/Exercise");
    EndFrame();
}

}  // namespace sonavo
