#include "app/StartupSteps.h"

#include "base/Paths.h"
#include "frame/MessageBar.h"
#include "frame/SoundBank.h"
#include "scoreview/Figures.h"
#include "scoreview/NotationTextures.h"
#include "synth/Synth.h"
#include "users/Scores.h"
#include "users/Users.h"

namespace sonavo {

std::vector<std::function<void()>> StartupSteps() {
    std::vector<std::function<void()>> steps;
    for (int step = 0; step < figureSteps; ++step) steps.emplace_back([step] { LoadFigureStep(step); });
    steps.insert(steps.end(), {LoadMessageIcons, LoadNotationTextures, CreateSoundSources, PlayLoadingTune});
    for (int step = 0; step < soundBankSteps; ++step) steps.emplace_back([step] { LoadSoundBankStep(step); });
    steps.emplace_back([] { ConfigureSynth(ResourcePath(soundFontName)); });
    return steps;
}

bool LoadRecords() {
    if (!UsersFileIsUsable()) return false;
    LoadUsersFile();
    LoadScoreFile();
    return true;
}

void OpenFirstScreen(bool haveRecords) { CurrentScreen = haveRecords ? screenUserSelection : screenFirstUse; }

}  // namespace sonavo
