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
    const ExerciseTypeEnum type = Song.ExerciseType;
    using enum ExerciseTypeEnum;
    return IsFavoriteLesson(CurrentLesson) || type == learningBox || type == singleNoteRecognition ||
           type == intervalRecognition;
}

ScoreOutcomeEnum OfferScore(int score, int previousBest) {
    if (StoreUserLessonScore(CurrentLesson, CurrentUser.CurrentUserId, CurrentUser.CurrentTessitura, score))
        return outcomeHighScore;
    return score > previousBest ? outcomePersonalRecord : outcomeRecorded;
}

}  // namespace

int ExerciseScore() {
    const ExerciseTypeEnum type = Song.ExerciseType;
    using enum ExerciseTypeEnum;
    switch (type) {
        case pitch:
        case song:
        case intervalFirst:
        case intervalLast: return Totals.PitchHitCount;
        case rhythm: return Totals.OnBeatScore;
        case loudness: return Totals.LoudnessCount;
        case noteOk: return Totals.NoteOkCount * pointsPerNoteOk;
        default: return 0;
    }
}

RunResultRec RecordRun() {
    AddRunToStatistics(UserTable[CurrentUser.CurrentUserIndex]);
    SaveUsersFile();

    RunResultRec result;
    result.Score = ExerciseScore();
    result.Grade = GradeLessonScore(result.Score, CurrentLesson);
    result.PreviousBest = GetUserBestScore(CurrentLesson, CurrentUser.CurrentUserId);
    if (CountsWithAnyOptions() || RanWithStandardOptions()) {
        result.Offered = IsFavoriteLesson(CurrentLesson) ? Totals.PitchHitCount : result.Score;
        result.Outcome = OfferScore(result.Offered, result.PreviousBest);
    }
    if (result.Grade >= passingGrade) SetUserBookmarkLesson(CurrentUser.CurrentUserId, CurrentLesson + 1);
    return result;
}

}  // namespace sonavo
