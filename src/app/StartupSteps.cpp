#include "app/StartupSteps.h"

#include "frame/Globals.h"
#include "frame/MessageBar.h"
#include "frame/Sound.h"
#include "scoreview/Figures.h"

namespace sonavo {

std::vector<std::function<void()>> StartupSteps() {
    std::vector<std::function<void()>> steps = {
        CreateSoundSources,
        LoadMessageIcons,
    };
    for (int step = 0; step < figureSteps; ++step) steps.push_back([step] { LoadFigureStep(step); });
    return steps;
}

void OpenFirstScreen() { CurrentScreen = screenFirstUse; }

}  // namespace sonavo
