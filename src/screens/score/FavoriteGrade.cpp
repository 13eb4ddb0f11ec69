#include "screens/score/FavoriteGrade.h"

#include <memory>

#include "content/LessonSong.h"
#include "content/StandardOptions.h"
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

int PerfectScore(int lesson) {
    ApplyStandardOptions(lesson);
    LoadLessonSong(lesson);
    JudgePerfectTake();
    return ExerciseScore();
}

}  // namespace

void GradeImportedFavorite(int lesson) {
    // Too large for the stack.
    const auto kept = std::make_unique<const KeptRecordsRec>();
    const int maxScore = PerfectScore(lesson);
    kept->PutBack();
    StartLessonAfresh(lesson, maxScore);
}

}  // namespace sonavo
