#include "app/ScreenTable.h"

#include "app/FatalAlertScreen.h"
#include "app/StartupScreen.h"
#include "screens/exercise/ExerciseScreen.h"
#include "screens/replay/ReplayScreen.h"
#include "users/AboutScreen.h"
#include "users/FirstUseScreen.h"
#include "users/StatisticsScreen.h"
#include "users/UserSelectionScreen.h"

namespace sonavo {

std::span<const ScreenRec> ScreenTable() {
    static constexpr ScreenRec screens[] = {
        {screenStartup, EnterStartup, DisplayStartup},
        {screenFatalAlert, EnterFatalAlert, DisplayFatalAlert},
        {screenFirstUse, EnterFirstUse, DisplayFirstUse},
        {screenUserSelection, EnterUserSelection, DisplayUserSelection},
        {screenAbout, nullptr, DisplayAbout},
        {screenStatistics, EnterStatistics, DisplayStatistics},
        {screenExercise, EnterExercise, DisplayExercise},
        {screenReplay, EnterReplay, DisplayReplay},
    };
    return screens;
}

}  // namespace sonavo
