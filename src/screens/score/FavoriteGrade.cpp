#include "screens/score/FavoriteGrade.h"

#include <memory>
#include <string>

#include "base/DebugLog.h"
#include "base/Rounding.h"
#include "base/Units.h"
#include "content/Catalogue.h"
#include "content/LessonSong.h"
#include "content/StandardOptions.h"
#include "content/import/FavoriteImport.h"
#include "engine/PerfectTake.h"
#include "engine/Song.h"
#include "engine/Timeline.h"
#include "frame/FrameClock.h"
#include "screens/score/RunResult.h"
#include "users/Scores.h"

namespace sonavo {
namespace {

/// What judging a song of its own changes.
struct KeptRecordsRec {
    LessonOptionsRec KeptOptions = Options;
    SongHeaderRec KeptSong = Song;
    SongTablesRec KeptTables = Tables;
    TimelineRec KeptTimeline = Timeline;
    ViewRec KeptView = View;
    TakeRec KeptTake = Take;
    AnalysisRec KeptAnalysis = Analysis;
    TotalsRec KeptTotals = Totals;
    FrameClockRec KeptFrameClock = FrameClock;

    void PutBack() const {
        Options = KeptOptions;
        Song = KeptSong;
        Tables = KeptTables;
        Timeline = KeptTimeline;
        View = KeptView;
        Take = KeptTake;
        Analysis = KeptAnalysis;
        Totals = KeptTotals;
        FrameClock = KeptFrameClock;
    }
};

/// The records of the lesson in force are kept aside while the favourite's song is judged in their place.
struct GradingRec {
    int Lesson = 0;
    /// Too large for the stack.
    std::unique_ptr<const KeptRecordsRec> Kept;
};

GradingRec Grading;

/// Of the take, judged in one frame: about a fiftieth of a second's work.
constexpr double sliceMs = 5000;
const int sliceTicks = Nearest(sliceMs / tickMs);

}  // namespace

void BeginGradingFavorite(int lesson) {
    Grading = {lesson, std::make_unique<const KeptRecordsRec>()};
    ApplyStandardOptions(lesson);
    // One maximum serves every voice, so the song is judged as written, whoever imports it.
    if (const auto stopNumber = TryLoadLessonSong(lesson, TessituraEnum::high)) {
        WriteDebugLine(LessonTitles[lesson] + " is not graded: its song cannot be loaded (" +
                       std::to_string(*stopNumber) + ").");
        Grading.Kept->PutBack();
        Grading = {};
        return;
    }
    BeginPerfectTake();
}

bool StepGradingFavorite() {
    if (!Grading.Kept) return true;
    if (!StepPerfectTake(sliceTicks)) return false;
    const int maxScore = ExerciseScore();
    Grading.Kept->PutBack();
    StartLessonAfresh(Grading.Lesson, maxScore);
    MarkFavoriteGraded(Grading.Lesson);
    Grading = {};
    return true;
}

double FavoriteGradingProgress() { return PerfectTakeProgress(); }

void ResetFavoriteGrading() { Grading = {}; }

}  // namespace sonavo
