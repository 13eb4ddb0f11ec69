#include "content/LessonLoader.h"

#include "content/AccompanimentSource.h"
#include "content/Catalogue.h"
#include "content/LessonSong.h"
#include "engine/Options.h"
#include "engine/Take.h"

namespace sonavo {

ScreenEnum FirstScreenOfLesson(int lesson) {
    switch (lesson) {
        case introductionLesson: return screenGeneralIntro;
        case tempoLesson: return screenTempoIntro;
        case noteLengthLesson: return screenNoteLengthIntro;
        default: return screenExerciseOptions;
    }
}

void LoadLesson() {
    LoadLessonSong(CurrentLesson);
    if (!LoadOriginalAccompaniment(CurrentLesson, Options.Tempo)) return;
    Analysis.NoteOnsetByTick.fill(0);
    Analysis.OnsetFrequency.fill(0);
    Analysis.OnsetStaffPos.fill(0);
    CurrentScreen = LessonRoute.SkipIntroduction ? FirstScreenOfLesson(CurrentLesson) : screenLessonOverview;
}

}  // namespace sonavo
