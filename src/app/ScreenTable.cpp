#include "app/ScreenTable.h"

#include "app/FatalAlertScreen.h"
#include "app/StartupScreen.h"

namespace sonavo {

std::span<const ScreenRec> ScreenTable() {
    static constexpr ScreenRec screens[] = {
        {screenStartup, EnterStartup, DisplayStartup},
        {screenFatalAlert, EnterFatalAlert, DisplayFatalAlert},
    };
    return screens;
}

}  // namespace sonavo
