#include "users/Scores.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "base/Rounding.h"
#include "users/RecordFile.h"
#include "users/Users.h"

namespace sonavo {
namespace {

constexpr std::size_t scoreRecordBytes = 68;
constexpr RecordFileRec scoreFile{"ResourceFiles/ScoreFile", scoreRecordBytes, lessonCount, 3260};

/// Of the first lessons, ten to a line. The interval lessons follow, then the favourite songs.
// clang-format off
constexpr int LessonMaxScores[] = {
     100,  80,  210, 425, 1944, 100,  100, 300, 1943,  669,
     390, 334,  556, 1486, 2147, 271, 1187, 395, 1186, 1004,
     972, 338,  304, 786, 1162, 593,  431, 572,  375,  359,
     788, 1439, 918, 568,  893, 757,  286, 286, 1288, 1700,
     287, 286,  867,
};
// clang-format on
constexpr int lastIntervalLesson = 115;
constexpr int intervalMaxScore = 845;
constexpr int favoriteMaxScore = 867;
/// The favourites follow: each one's maximum is what its own song can earn.
constexpr int lastBuiltInLesson = 116;

struct ScoreUserRec {
    bool SkipIntroduction = false;
    int BestScore = 0;
    TessituraEnum Tessitura = TessituraEnum::none;
};

struct ScoreRec {
    std::array<ScoreUserRec, highestUserId> Users;
    int MaxScore = 0;
    int BestScore = 0;
    int BestUserId = 0;
    TessituraEnum BestTessitura = TessituraEnum::none;
};

using ScoreTableRec = std::array<ScoreRec, lessonCount>;

ScoreTableRec ScoreTable;

ScoreRec& RecordOf(int lesson) { return ScoreTable.at(lesson - 1); }
ScoreUserRec& EntryOf(int lesson, int userId) { return RecordOf(lesson).Users.at(userId - 1); }

int BuiltInMaxScore(int lesson) {
    if (lesson <= std::ssize(LessonMaxScores)) return LessonMaxScores[lesson - 1];
    return lesson <= lastIntervalLesson ? intervalMaxScore : favoriteMaxScore;
}

template <typename Fields>
void TransferScores(Fields& fields, ScoreTableRec& table) {
    for (ScoreRec& record : table) {
        for (ScoreUserRec& entry : record.Users) {
            fields.template Number<uint8_t>(entry.SkipIntroduction);
            fields.Padding(1);
            fields.template Number<int16_t>(entry.BestScore);
            fields.Tessitura(entry.Tessitura);
        }
        for (int* value : {&record.MaxScore, &record.BestScore, &record.BestUserId}) {
            fields.template Number<int16_t>(*value);
        }
        fields.Tessitura(record.BestTessitura);
    }
}

Bytes EncodeScores(ScoreTableRec& table = ScoreTable) {
    FieldWriter fields;
    TransferScores(fields, table);
    return fields.Finish();
}

/// The lesson's own maximum, and no score.
ScoreRec FreshRecord(int lesson) { return {.MaxScore = BuiltInMaxScore(lesson)}; }

ScoreTableRec FreshTable() {
    ScoreTableRec table;
    for (int lesson = 1; lesson <= lessonCount; ++lesson) table[lesson - 1] = FreshRecord(lesson);
    return table;
}

/// Whether some use of the program could have written the record. A best score above the maximum is written for
/// some lessons, so it is no damage.
bool IsWritten(const ScoreRec& record, int lesson) {
    if (record.MaxScore <= 0) return false;
    if (lesson <= lastBuiltInLesson && record.MaxScore != BuiltInMaxScore(lesson)) return false;
    const auto negative = [](const ScoreUserRec& entry) { return entry.BestScore < 0; };
    if (record.BestScore < 0 || std::ranges::any_of(record.Users, negative)) return false;
    return record.BestUserId >= 0 && record.BestUserId <= highestUserId;
}

/// Records of a file cut short are missing, and those that no use of the program writes are damaged: both start
/// afresh, and come back counted.
int StartDamagedRecordsAfresh(ByteSpan content) {
    const std::size_t wholeBytes = std::min(content.size() / scoreRecordBytes * scoreRecordBytes, scoreFile.Size());
    Bytes whole(content.begin(), content.begin() + static_cast<std::ptrdiff_t>(wholeBytes));
    // A missing record, and the part of one that a file cut short holds, reads as zeros: a maximum of 0 is damage.
    whole.resize(scoreFile.Size());
    FieldReader fields(whole);
    TransferScores(fields, ScoreTable);
    int startedAfresh = 0;
    for (int lesson = 1; lesson <= lessonCount; ++lesson) {
        if (IsWritten(RecordOf(lesson), lesson)) continue;
        RecordOf(lesson) = FreshRecord(lesson);
        ++startedAfresh;
    }
    return startedAfresh;
}

void SaveScoreFile() { SaveRecordFile(scoreFile, EncodeScores()); }

/// An equal score leaves the best of all with its holder.
bool OfferAsBestOfAll(ScoreRec& record, int userId) {
    const ScoreUserRec& entry = record.Users[userId - 1];
    if (entry.BestScore <= record.BestScore) return false;
    record.BestScore = entry.BestScore;
    record.BestUserId = userId;
    record.BestTessitura = entry.Tessitura;
    return true;
}

void FindBestOfAll(ScoreRec& record) {
    record = {record.Users, record.MaxScore};
    for (int userId = 1; userId <= highestUserId; ++userId) OfferAsBestOfAll(record, userId);
}

GradedScoreRec Graded(int lesson, int score, TessituraEnum tessitura, int userId) {
    const UserRec* const user = FindUserRecord(userId);
    return {score, GradeLessonScore(score, lesson), tessitura, userId, user ? user->Name : ""};
}

}  // namespace

void ResetScores() { ScoreTable = {}; }

std::optional<Path> CreateScoreFile() {
    ScoreTable = FreshTable();
    return CreateRecordFile(scoreFile, EncodeScores());
}

std::optional<Path> ScoreFileKeptOnCreate() {
    ScoreTableRec fresh = FreshTable();
    return PlaceToKeep(scoreFile, EncodeScores(fresh));
}

ScoreFileCheckRec LoadScoreFile() {
    ScoreFileCheckRec check{.Found = RecordFileKind(scoreFile)};
    const std::optional<Bytes> content = ReadRecordFile(scoreFile);
    check.Read = content.has_value();
    const ByteSpan bytes = content ? ByteSpan(*content) : ByteSpan();
    check.WholeRecords = std::min<std::size_t>(bytes.size() / scoreRecordBytes, lessonCount);
    check.Longer = bytes.size() > scoreFile.Size();
    check.RecordsStartedAfresh = StartDamagedRecordsAfresh(bytes);
    if (content && bytes.size() == scoreFile.Size() && check.RecordsStartedAfresh == 0) return check;
    if (check.Found != EntryKindEnum::missing) check.Kept = KeepRecordFile(scoreFile, content);
    SaveScoreFile();
    return check;
}

int GetLessonMaxScore(int lesson) { return RecordOf(lesson).MaxScore; }

bool LessonIsAsCreated(int lesson) {
    const ScoreRec& record = RecordOf(lesson);
    return record.MaxScore == BuiltInMaxScore(lesson) && record.BestScore == 0;
}

int GradeLessonScore(int score, int lesson) {
    const double most = GetLessonMaxScore(lesson);
    const std::array<double, topGrade> thresholds{most / 10, most / 3, 2 * most / 3, 9 * most / 10};
    const auto missed = std::ranges::find_if(thresholds, [score](double at) { return score < Nearest(at); });
    return static_cast<int>(missed - thresholds.begin());
}

GradedScoreRec GetUserLessonScore(int lesson, int userId) {
    const ScoreUserRec& entry = EntryOf(lesson, userId);
    return Graded(lesson, entry.BestScore, entry.Tessitura, userId);
}

GradedScoreRec GetLessonBestScore(int lesson) {
    const ScoreRec& record = RecordOf(lesson);
    return Graded(lesson, record.BestScore, record.BestTessitura, record.BestUserId);
}

int GetUserBestScore(int lesson, int userId) { return EntryOf(lesson, userId).BestScore; }

bool StoreUserLessonScore(int lesson, int userId, TessituraEnum tessitura, int score) {
    ScoreUserRec& entry = EntryOf(lesson, userId);
    if (score < entry.BestScore) return false;
    entry.BestScore = score;
    entry.Tessitura = tessitura;
    const bool bestOfAll = OfferAsBestOfAll(RecordOf(lesson), userId);
    SaveScoreFile();
    return bestOfAll;
}

bool GetUserSkipIntroduction(int lesson, int userId) { return EntryOf(lesson, userId).SkipIntroduction; }

void SetUserSkipIntroduction(int lesson, int userId, bool skip) {
    EntryOf(lesson, userId).SkipIntroduction = skip;
    SaveScoreFile();
}

void StartLessonAfresh(int lesson, int maxScore) {
    ScoreRec& record = RecordOf(lesson);
    for (ScoreUserRec& entry : record.Users) entry = {.SkipIntroduction = entry.SkipIntroduction};
    // The file holds 16 bits, and a maximum of 0 would praise any take.
    record = {record.Users, std::clamp(maxScore, 1, int{INT16_MAX})};
    SaveScoreFile();
}

void ForgetUserScores(int userId) {
    for (ScoreRec& record : ScoreTable) {
        record.Users.at(userId - 1) = {};
        if (record.BestUserId == userId) FindBestOfAll(record);
    }
    SaveScoreFile();
}

}  // namespace sonavo
