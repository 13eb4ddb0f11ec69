/// What a score view draws, handed to its layers beside the view: a song, the options that it is shown with, where its
/// time line stands and what the take has found. The run, the replay and the lessons hand the records in force; a
/// picture of another song hands its own.
#pragma once

#include "engine/Options.h"
#include "engine/Song.h"
#include "engine/Take.h"
#include "engine/Timeline.h"
#include "frame/FrameClock.h"

namespace sonavo {

struct ScoreRec {
    const SongHeaderRec& Song;
    const SongTablesRec& Tables;
    const LessonOptionsRec& Options;
    LabelModeEnum LabelMode;
    const TimelineRec& Timeline;
    const AnalysisRec& Analysis;
    const TotalsRec& Totals;
    int CaptureClockMs;  ///< What was played before it has sounded.
};

/// The lesson's song as it is in force, with the take under way.
inline ScoreRec ScoreInForce() {
    return {Song, Tables, Options, LabelMode, Timeline, Analysis, Totals, FrameClock.CaptureClockMs};
}

}  // namespace sonavo
