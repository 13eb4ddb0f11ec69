#include "app/StartupScreen.h"

#include <optional>

#include "app/StartupSteps.h"
#include "content/Catalogue.h"
#include "content/import/FavoriteImport.h"
#include "frame/FrameClock.h"
#include "frame/Screens.h"
#include "scoreview/Figures.h"
#include "screens/score/FavoriteGrade.h"

namespace sonavo {
namespace {

/// Made afresh at each start.
struct StartupRec {
    std::vector<std::function<void()>> Steps;
    std::size_t StepsDone = 0;
    /// Known once the steps are done.
    std::optional<bool> HaveRecords;
    /// The favourite being graded, or the last one looked at.
    int Favorite = firstFavoriteLesson - 1;
};

StartupRec Startup;

void ShowProgress(std::string_view title, double progress) {
    DrawLoadingFrame(title, progress);
    // The next step follows at once.
    RestartTickGrid();
}

/// A favourite whose import was cut short has the song it brought in, and is graded now as the import would have
/// graded it. True once each favourite has been looked at.
bool GradeCutImports() {
    while (StepGradingFavorite()) {
        if (++Startup.Favorite > lastLesson) return true;
        if (FavoriteAwaitsGrade(Startup.Favorite)) BeginGradingFavorite(Startup.Favorite);
    }
    ShowProgress(LessonTitles[Startup.Favorite], FavoriteGradingProgress());
    return false;
}

}  // namespace

void EnterStartup() { Startup = {StartupSteps()}; }

void DisplayStartup() {
    if (Startup.StepsDone < Startup.Steps.size()) {
        Startup.Steps[Startup.StepsDone++]();
        return ShowProgress(VersionText,
                            static_cast<double>(Startup.StepsDone) / static_cast<double>(Startup.Steps.size()));
    }
    if (!Startup.HaveRecords) Startup.HaveRecords = LoadRecords();
    // Without records there are no scores to store a grade among; a later start grades the song.
    if (*Startup.HaveRecords && !GradeCutImports()) return;
    OpenFirstScreen(*Startup.HaveRecords);
}

}  // namespace sonavo
