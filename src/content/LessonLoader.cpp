#include "content/LessonLoader.h"

#include <utility>

#include "content/Accompaniment.h"
#include "content/AccompanimentSource.h"
#include "content/Catalogue.h"
#include "content/LessonSong.h"
#include "engine/Options.h"
#include "engine/Take.h"
#include "frame/FrameClock.h"
#include "scoreview/Figures.h"

namespace sonavo {
namespace {

/// The visit has loaded its song and begun its accompaniment.
bool LoadingBegun = false;

void GoOnToTheLesson() {
    Analysis.NoteOnsetByTick.fill(0);
    Analysis.OnsetFrequency.fill(0);
    Analysis.OnsetStaffPos.fill(0);
    CurrentScreen = LessonRoute.SkipIntroduction ? FirstScreenOfLesson(CurrentLesson) : screenLessonOverview;
}

}  // namespace

ScreenEnum FirstScreenOfLesson(int lesson) {
    switch (lesson) {
        case introductionLesson: return screenGeneralIntro;
        case tempoLesson: return screenTempoIntro;
        case noteLengthLesson: return screenNoteLengthIntro;
        default: return screenExerciseOptions;
    }
}

void EnterLessonLoader() { LoadingBegun = false; }

void DisplayLessonLoader() {
    // Not on entering, so that the alert of a failure goes to the lesson list.
    if (!std::exchange(LoadingBegun, true)) {
        LoadLessonSong(CurrentLesson);
        BeginLoadingOriginalAccompaniment(CurrentLesson, Options.Tempo);
    }
    const auto loaded = StepLoadingAccompaniment();
    if (loaded) {
        if (*loaded) GoOnToTheLesson();
        return;
    }
    DrawLoadingFrame(LessonTitles[CurrentLesson], AccompanimentProgress());
    // The next slice follows at once.
    RestartTickGrid();
}

void LoadLesson() {
    LoadLessonSong(CurrentLesson);
    if (LoadOriginalAccompaniment(CurrentLesson, Options.Tempo)) GoOnToTheLesson();
}

}  // namespace sonavo
