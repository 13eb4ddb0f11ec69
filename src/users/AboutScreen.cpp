#include "users/AboutScreen.h"

#include "frame/ScreenDriver.h"
#include "scoreview/Figures.h"

namespace sonavo {
namespace {

constexpr LabelRec labels[] = {
    {"Sonavo", 130, 680},
    {"About", 130, 620},
    {"Version", 130, 340},
    {VersionText, 130, 320},
    {"Close About-Box .........", 350, 158},
};

void Close() { CurrentScreen = screenUserSelection; }

WidgetRec AboutCloseButton =
    DefaultButton("Close", {580, 643, 158, 176}, Close, ClickTo("return to the User selection dialog"));

const FormRec Form{.Widgets = {&AboutCloseButton}, .StrayKey = {"Click \"Quit\" or hit <Return>", "to return"}};

}  // namespace

void DisplayAbout() {
    // The only button keeps the focus, also after an alert.
    KeyboardFocus.FocusedWidget = &AboutCloseButton;
    if (!ServeInput(Form)) return;
    BeginFrame();
    DrawTutorFrame(TutorFrame());
    DrawRule(25, 985, 675);
    SetColor(white.WithAlpha(0.5));
    FillRect({100, 940, 230, 650}, backTextDepth);
    DrawTitledBox("Control:", {345, 983, 130, 178});
    DrawLabels(labels);
    DrawForm(Form);
    DrawMessageBar(iconInformation, "About Sonavo");
    EndFrame();
}

}  // namespace sonavo
