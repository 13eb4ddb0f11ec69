#include "frame/ScreenDriver.h"
#include "scoreview/Figures.h"
#include "screens/favorites/FavoriteScreens.h"

namespace sonavo {
namespace {

constexpr LabelRec labels[] = {
    {"Favorite Songs", 130, 620},
    {"Before you can use a Favorite Song", 130, 460},
    {"you must use \"Load Favorite Song\" first", 130, 440},
    {"to assign a MIDI file to a Favorite button.", 130, 420},
    {"Please select \"Load Favorite Song\".", 130, 400},
    {"Close ", 130, 290},
};

void Close() { CurrentScreen = screenUserSelection; }

WidgetRec CloseButton = DefaultButton("Close", {130, 179, 268, 286}, Close, ClickTo("return"));

const FormRec Form{
    .Widgets = {&CloseButton},
    .StrayKey = {"Click \"Quit\" or hit <Return>", "to return"},
    .StrayReturn = {"Click \"Quit\" to return"},
};

}  // namespace

void EnterFavoriteInfo() { KeyboardFocus.FocusedWidget = &CloseButton; }

void DisplayFavoriteInfo() {
    if (!ServeInput(Form)) return;
    BeginFrame();
    DrawTutorFrame(TutorFrame());
    DrawLabels(labels);
    DrawForm(Form);
    DrawMessageBar(iconRelax, "No MIDI File loaded");
    EndFrame();
}

}  // namespace sonavo
