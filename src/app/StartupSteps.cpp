#include "app/StartupSteps.h"

#include "base/DebugLog.h"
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

namespace {

/// Beside sound users, a lost score file costs the scores alone: the start grades the favourites' songs in the new one.
void ReplaceDamagedScoreFile() {
    const auto kept = CreateScoreFile();
    const std::string old = kept ? "damaged, and is kept as " + kept->filename().native() : "missing";
    WriteDebugLine("The score file was " + old +
                   ": a new one holds no scores, and the favourites' songs are graded in it.");
}

}  // namespace

bool LoadRecords() {
    if (!UsersFileIsUsable()) return false;
    LoadUsersFile();
    if (ScoreFileIsUsable()) {
        LoadScoreFile();
    } else {
        ReplaceDamagedScoreFile();
    }
    return true;
}

void OpenFirstScreen(bool haveRecords) { CurrentScreen = haveRecords ? screenUserSelection : screenFirstUse; }

}  // namespace sonavo
