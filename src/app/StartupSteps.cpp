#include "app/StartupSteps.h"

#include "frame/Globals.h"
#include "frame/MessageBar.h"
#include "frame/Sound.h"

namespace sonavo {

std::vector<std::function<void()>> StartupSteps() {
    std::vector<std::function<void()>> steps = {
        CreateSoundSources,
        LoadMessageIcons,
    };
    return steps;
}

void OpenFirstScreen() { CurrentScreen = screenFirstUse; }

}  // namespace sonavo
