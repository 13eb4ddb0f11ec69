#include "app/StartupScreen.h"

#include "app/StartupSteps.h"
#include "frame/FrameClock.h"
#include "frame/Screens.h"
#include "scoreview/Figures.h"

namespace sonavo {
namespace {

/// Made afresh at each start.
struct StartupRec {
    std::vector<std::function<void()>> Steps;
    std::size_t StepsDone = 0;
};

StartupRec Startup;

}  // namespace

void EnterStartup() { Startup = {StartupSteps()}; }

void DisplayStartup() {
    if (Startup.StepsDone == Startup.Steps.size()) return OpenFirstScreen();
    Startup.Steps[Startup.StepsDone++]();
    DrawLoadingFrame(VersionText, static_cast<double>(Startup.StepsDone) / static_cast<double>(Startup.Steps.size()));
    // The next step follows at once.
    RestartTickGrid();
}

}  // namespace sonavo
