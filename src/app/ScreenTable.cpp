#include "app/ScreenTable.h"

#include "app/FatalAlertScreen.h"
#include "app/StartupScreen.h"
#include "content/LessonLoader.h"
#include "lessons/intro/IntroLesson.h"
#include "lessons/narration/Lesson.h"
#include "lessons/notelength/NoteLengthLesson.h"
#include "lessons/tempo/TempoLesson.h"
#include "screens/exercise/ExerciseScreen.h"
#include "screens/favorites/FavoriteScreens.h"
#include "screens/lesson/LessonScreens.h"
#include "screens/options/OptionScreens.h"
#include "screens/replay/ReplayScreen.h"
#include "screens/score/ScoreOverview.h"
#include "users/AboutScreen.h"
#include "users/FirstUseScreen.h"
#include "users/StatisticsScreen.h"
#include "users/UserSelectionScreen.h"

namespace sonavo {
namespace {

constexpr ScreenRec screens[] = {
    {screenStartup, EnterStartup, DisplayStartup},
    {screenFatalAlert, EnterFatalAlert, DisplayFatalAlert},
    {screenFirstUse, EnterFirstUse, DisplayFirstUse},
    {screenUserSelection, EnterUserSelection, DisplayUserSelection},
    {screenAbout, nullptr, DisplayAbout},
    {screenStatistics, EnterStatistics, DisplayStatistics},
    {screenExercise, EnterExercise, DisplayExercise},
    {screenLessonSelection, EnterLessonSelection, DisplayLessonSelection},
    {screenMidiImport, EnterImport, DisplayImport},
    {screenFavoriteInfo, EnterFavoriteInfo, DisplayFavoriteInfo},
    {screenLessonLoader, EnterLessonLoader, DisplayLessonLoader},
    {screenLessonOverview, EnterLessonOverview, DisplayLessonOverview},
    {screenExerciseOptions, EnterExerciseOptions, DisplayExerciseOptions},
    {screenExerciseInfo, EnterExerciseInfo, DisplayExerciseInfo},
    {screenLessonSample, EnterLessonSample, DisplayLessonSample},
    {screenScoreOverview, EnterScoreOverview, DisplayScoreOverview},
    {screenReplayOptions, EnterReplayOptions, DisplayReplayOptions},
    {screenReplay, EnterReplay, DisplayReplay},
    {screenGeneralIntro, EnterGeneralIntro, DisplayNarratedLesson},
    {screenTempoIntro, EnterTempoIntro, DisplayNarratedLesson},
    {screenNoteLengthIntro, EnterNoteLengthIntro, DisplayNarratedLesson},
};

constexpr bool EachScreenOnce(std::span<const ScreenRec> table) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        for (std::size_t j = i + 1; j < table.size(); ++j) {
            if (table[i].Number == table[j].Number) return false;
        }
    }
    return true;
}
static_assert(EachScreenOnce(screens), "a screen has two rows, and only the first would be used");

}  // namespace

std::span<const ScreenRec> ScreenTable() { return screens; }

}  // namespace sonavo
