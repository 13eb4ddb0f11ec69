#include "app/FatalAlertScreen.h"

#include <string>
#include <utility>

#include "base/DebugLog.h"
#include "frame/ScreenDriver.h"

namespace sonavo {
namespace {

/// What keeps the program from starting, and what the learner can do about it, in two lines.
struct FatalAlertRec {
    std::string Complaint;
    std::string Advice[2];
};

FatalAlertRec Alert;

WidgetRec QuitButton = DefaultButton("Quit", {280, 329, 330, 348}, Quit, ClickTo("exit the program"));
const FormRec Form{.Widgets = {&QuitButton}};

void ShowFatalAlert(FatalAlertRec alert) {
    Alert = std::move(alert);
    CurrentScreen = screenFatalAlert;
}

}  // namespace

void ReportMissingDevice(std::string_view direction) {
    const std::string device(direction);
    ShowFatalAlert({"Your sound " + device + " device is not supported",
                    {"Please choose another " + device + " in your computer's sound settings,",
                     "or plug one in, and start Sonavo again."}});
    WriteDebugLine(Alert.Complaint);
}

void ReportRunningInstallation() {
    ShowFatalAlert({"Sonavo is already running on this installation",
                    {"Please use the Sonavo window that is open, or close it", "and start Sonavo again."}});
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
    DrawTextLarge(Alert.Complaint, 280, 440);
    SetColor(black);
    DrawText(Alert.Advice[0], 280, 400);
    DrawText(Alert.Advice[1], 280, 380);
    DrawForm(Form);
    DrawMessageBar(iconAlert, "Sonavo cannot start");
    EndFrame();
}

}  // namespace sonavo
