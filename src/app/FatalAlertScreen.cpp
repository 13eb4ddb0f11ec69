#include "app/FatalAlertScreen.h"

#include "base/DebugLog.h"
#include "frame/ScreenDriver.h"

namespace sonavo {
namespace {

std::string Direction;

WidgetRec QuitButton = DefaultButton("Quit", {280, 329, 330, 348}, Quit, ClickTo("exit the program"));
const FormRec Form{.Widgets = {&QuitButton}};

std::string Complaint() { return "Your sound " + Direction + " device is not supported"; }

}  // namespace

void ReportMissingDevice(std::string_view direction) {
    Direction = direction;
    WriteDebugLine(Complaint());
    CurrentScreen = screenFatalAlert;
}

void EnterFatalAlert() {
    LoadMessageIcons();
    KeyboardFocus.FocusedWidget = &QuitButton;
}

void DisplayFatalAlert() {
    if (!ServeInput(Form)) return;
    BeginFrame();
    SetColor(alertRed);
    DrawOutline({250, 874, 305, 490}, outlineDepth, 2);
    DrawTextLarge(Complaint(), 280, 440);
    SetColor(black);
    DrawText("Please choose another " + Direction + " in your computer's sound settings,", 280, 400);
    DrawText("or plug one in, and start Sonavo again.", 280, 380);
    DrawForm(Form);
    DrawMessageBar(iconAlert, "Sonavo cannot start");
    EndFrame();
}

}  // namespace sonavo
