/// Best scores and grades: the score file, kept in memory and saved after each change.
#pragma once

#include <optional>
#include <string>

#include "base/Files.h"
#include "frame/Globals.h"

namespace sonavo {

constexpr int topGrade = 4;

/// No score in memory, as before the score file is read.
void ResetScores();
/// Where the file that was in the way is kept, if there was one.
std::optional<Path> CreateScoreFile();
/// Where CreateScoreFile would keep the file that is in the way; empty when it would keep none.
std::optional<Path> ScoreFileKeptOnCreate();

/// What LoadScoreFile found, and what it did about it.
struct ScoreFileCheckRec {
    /// What lay at the file's name.
    EntryKindEnum Found = EntryKindEnum::missing;
    /// Whether a regular file was there and could be read.
    bool Read = false;
    /// The whole records that it held, the lessons' at most.
    std::size_t WholeRecords = 0;
    /// More bytes than the lessons' records.
    bool Longer = false;
    /// The damaged ones, and those that the file lacked.
    int RecordsStartedAfresh = 0;
    /// Where what lay there is kept; empty when nothing was wrong, or nothing was there.
    std::optional<Path> Kept;
};

/// Reads the score file. Each record that no use of the program writes starts afresh, with the lesson's own maximum
/// and no score, and so does each that a file cut short lacks; the others keep their scores. Whenever anything started
/// afresh, or the file was not its records exactly, what lay at its name is kept first and the repaired file saved.
ScoreFileCheckRec LoadScoreFile();

int GetLessonMaxScore(int lesson);

/// 0..topGrade, at a tenth, a third, two thirds and nine tenths of the lesson's maximum.
int GradeLessonScore(int score, int lesson);

/// All 0 or empty while there is no score.
struct GradedScoreRec {
    int Score = 0;
    int Grade = 0;
    TessituraEnum Tessitura = TessituraEnum::none;
    int UserId = 0;
    std::string UserName;
};

GradedScoreRec GetUserLessonScore(int lesson, int userId);
/// The best of all users.
GradedScoreRec GetLessonBestScore(int lesson);
int GetUserBestScore(int lesson, int userId);

/// Keeps the score unless the user has done better. True when it is the lesson's new best of all users.
bool StoreUserLessonScore(int lesson, int userId, TessituraEnum tessitura, int score);

bool GetUserSkipIntroduction(int lesson, int userId);
void SetUserSkipIntroduction(int lesson, int userId, bool skip);

/// True while the lesson holds its built-in maximum and no score, as the score file was created; the users' choices of
/// the introduction may have changed.
bool LessonIsAsCreated(int lesson);

/// A new song in the lesson: the most that a take of it can earn, and no score of anybody's yet. The users' choices of
/// the introduction stay.
void StartLessonAfresh(int lesson, int maxScore);

/// Clears a user's entries, and hands each best of all that they held to the runner-up.
void ForgetUserScores(int userId);

}  // namespace sonavo
