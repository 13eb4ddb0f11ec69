#include "screens/score/RunResult.h"

#include "content/StandardOptions.h"
#include "engine/Song.h"
#include "engine/Take.h"
#include "frame/Globals.h"
#include "screens/score/RunStatistics.h"
#include "users/Scores.h"
#include "users/Users.h"

namespace sonavo {
namespace {

constexpr int pointsPerNoteOk = 10;
/// From this grade on, the bookmark moves to the next lesson.
constexpr int passingGrade = 2;

int ExerciseScore() {
    using enum ExerciseTypeEnum;
    switch (ExerciseType) {
        case Pitch:
        case Song:
        case IntervalFirst:
        case IntervalLast: return PitchHitCount;
        case Rhythm: return OnBeatScore;
        case Loudness: return LoudnessCount;
        case NoteOk: return NoteOkCount * pointsPerNoteOk;
        default: return 0;
    }
}

/// How the assistance sounds, the count-off and the key are the learner's own choice: they make a run no easier.
bool RanWithStandardOptions() {
    const LessonOptionsRec& standard = LessonOptionTable[CurrentLesson];
    LessonOptionsRec options = Options;
    options.AssistanceVoice = standard.AssistanceVoice;
    options.AssistanceClick = standard.AssistanceClick;
    options.CountOff = standard.CountOff;
    options.Transpose = standard.Transpose;
    return options == standard;
}

bool CountsWithAnyOptions() {
    using enum ExerciseTypeEnum;
    return IsFavoriteLesson(CurrentLesson) || ExerciseType == LearningBox || ExerciseType == SingleNoteRecognition ||
           ExerciseType == IntervalRecognition;
}

ScoreOutcomeEnum OfferScore(int score, int previousBest) {
    if (StoreUserLessonScore(CurrentLesson, CurrentUserId, CurrentTessitura, score)) return outcomeHighScore;
    return score > previousBest ? outcomePersonalRecord : outcomeRecorded;
}

}  // namespace

RunResultRec RecordRun() {
    AddRunToStatistics(UserTable[CurrentUserIndex]);
    SaveUsersFile();

    RunResultRec result;
    result.Score = ExerciseScore();
    result.Grade = GradeLessonScore(result.Score, CurrentLesson);
    result.PreviousBest = GetUserBestScore(CurrentLesson, CurrentUserId);
    if (CountsWithAnyOptions() || RanWithStandardOptions()) {
        result.Outcome =
            OfferScore(IsFavoriteLesson(CurrentLesson) ? PitchHitCount : result.Score, result.PreviousBest);
    }
    if (result.Grade >= passingGrade) SetUserBookmarkLesson(CurrentUserId, CurrentLesson + 1);
    return result;
}

}  // namespace sonavo
