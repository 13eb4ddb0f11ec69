#include "app/StartupScreen.h"

#include <optional>

#include "app/StartupSteps.h"
#include "content/Catalogue.h"
#include "content/import/FavoriteImport.h"
#include "frame/FrameClock.h"
#include "frame/Screens.h"
#include "scoreview/Figures.h"
#include "screens/score/FavoriteGrade.h"
#include "users/Scores.h"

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

/// A song whose import was cut short before its grade was stored, or one in a score file created afresh around it.
bool NeedsGrade(int favorite) {
    return FavoriteAwaitsGrade(favorite) || (!IsEmptyFavorite(favorite) && LessonIsAsCreated(favorite));
}

/// Each favourite that needs it is graded now, as an import would have graded its song. True once each favourite has
/// been looked at.
bool GradeFavorites() {
    while (StepGradingFavorite()) {
        if (++Startup.Favorite > lastLesson) return true;
        if (NeedsGrade(Startup.Favorite)) BeginGradingFavorite(Startup.Favorite);
    }
    ShowProgress(LessonTitles[Startup.Favorite], FavoriteGradingProgress());
    return false;
}

}  // namespace

void ResetStartup() { Startup = {}; }

// First use comes back here once it has created the records; the loading steps are not done again.
void EnterStartup() {
    if (Startup.Steps.empty()) Startup.Steps = StartupSteps();
    Startup.HaveRecords.reset();
    Startup.Favorite = firstFavoriteLesson - 1;
}

void DisplayStartup() {
    if (Startup.StepsDone < Startup.Steps.size()) {
        Startup.Steps[Startup.StepsDone++]();
        return ShowProgress(VersionText,
                            static_cast<double>(Startup.StepsDone) / static_cast<double>(Startup.Steps.size()));
    }
    if (!Startup.HaveRecords) Startup.HaveRecords = LoadRecords();
    // Without records there are no scores to store a grade among; first use creates them and comes back.
    if (*Startup.HaveRecords && !GradeFavorites()) return;
    OpenFirstScreen(*Startup.HaveRecords);
}

}  // namespace sonavo
