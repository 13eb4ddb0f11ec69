/// The book-keeping of a finished run: statistics, score, grade and bookmark.
#pragma once

namespace sonavo {

enum ScoreOutcomeEnum { outcomeNotRecorded, outcomeRecorded, outcomePersonalRecord, outcomeHighScore };

struct RunResultRec {
    int Score = 0;
    int Grade = 0;
    int PreviousBest = 0;
    ScoreOutcomeEnum Outcome = outcomeNotRecorded;
    /// What was offered to the score file: a favourite offers its pitch hits whatever its type. 0 when not offered.
    int Offered = 0;
};

/// By the type of the exercise, from the totals of the take.
int ExerciseScore();

/// Enters the run into the current user's records, and saves them. Once for each run.
RunResultRec RecordRun();

}  // namespace sonavo
