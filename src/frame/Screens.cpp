#include "frame/Screens.h"

#include <algorithm>
#include <optional>

#include "base/FatalStop.h"
#include "frame/FrameClock.h"
#include "frame/MessageBar.h"
#include "frame/Palette.h"
#include "frame/ScreenDriver.h"
#include "platform/Drawing.h"

namespace sonavo {
namespace {

constexpr int stopUnknownScreen = 262;

std::span<const ScreenRec> Screens;
std::optional<ScreenEnum> VisitedScreen;

void BeginVisit(const ScreenRec& screen) {
    VisitedScreen = screen.Number;
    Visit.FrameCounter = 0;
    RestartTickGrid();
    ResetScreenDriver();
    ClearMessageBar();
    if (screen.Enter) screen.Enter();
    RaiseCarriedAlert();
}

}  // namespace

void SetScreenTable(std::span<const ScreenRec> screens) { Screens = screens; }

void ResetScreenVisit() {
    Visit = {};
    VisitedScreen.reset();
}

void DisplayCurrentScreen() {
    if (CurrentScreen == screenQuit) EndProgram(0);
    const auto screen = std::ranges::find(Screens, CurrentScreen, &ScreenRec::Number);
    if (screen == Screens.end()) FatalStop(CurrentScreen, stopUnknownScreen);
    if (VisitedScreen != screen->Number) BeginVisit(*screen);
    if (CurrentScreen == screen->Number) screen->Display();
    if (CurrentScreen == screen->Number) return;
    Visit.PreviousScreen = screen->Number;
    VisitedScreen.reset();
}

void BeginFrame() { ClearWindow(backgroundColor); }

void EndFrame() {
    SwapBuffers();
    Visit.FrameCounter = (Visit.FrameCounter + 1) % frameCounterPeriod;
}

}  // namespace sonavo
