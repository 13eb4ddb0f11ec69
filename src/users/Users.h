/// The learners of this installation and their statistics: the users file, kept in memory and saved after each change.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Files.h"
#include "frame/Globals.h"

namespace sonavo {

constexpr std::array<std::string_view, 4> TessituraNames{"", "low", "medium", "high"};

constexpr std::string_view TessituraName(TessituraEnum tessitura) {
    return TessituraNames[static_cast<std::size_t>(tessitura)];
}

/// The range of pitch indices that have statistics: C2 to C7.
constexpr int lowestStatPitch = 3;
constexpr int highestStatPitch = 63;

struct PitchStatRec {
    std::string NoteName;
    int Presentations = 0;
    /// Ticks while a note of this pitch sounded, and those of them that were in tune.
    int SamplesObserved = 0;
    int Hits = 0;
    /// Ticks whose frequency lay near enough to enter the sums.
    int SamplesRespected = 0;
    double SumLogFreqSq = 0;
    double SumFreq = 0;
    double SumLogFreq = 0;
};

/// How the notes, or the rests, of one length were timed. The errors are signed, in milliseconds.
struct TimingStatRec {
    int Presentations = 0;
    int Hits = 0;
    int AfterMaximas = 0;
    /// Those whose error entered the sums.
    int Taken = 0;
    double ErrSumSq = 0;
    double ErrSum = 0;
};

struct DurationStatRec {
    TimingStatRec Note;
    TimingStatRec Rest;
};

/// The lengths from a sixteenth to a whole note; a length's index is its sixteenths less one.
constexpr int durationCount = 16;

constexpr std::size_t userNameCapacity = 40;

struct UserRec {
    std::string Name;
    /// 0 in a free slot.
    int Id = 0;
    TessituraEnum Tessitura = TessituraEnum::none;
    int BookmarkLesson = 0;
    /// By pitch index; the entries below lowestStatPitch are not stored.
    std::array<PitchStatRec, highestStatPitch + 1> PitchStats;
    std::array<DurationStatRec, durationCount> DurationStats;
    /// Bytes of the file that mean nothing yet, and are kept as they are.
    std::array<uint8_t, 36> ReservedAfterTessitura{};
    std::array<uint8_t, 4> ReservedAfterBookmark{};
};

/// The first records are the users' slots, filled from the top; the others are reserved.
constexpr int userSlotCount = 6;
constexpr int highestUserId = 10;
inline std::array<UserRec, 20> UserTable;

/// Whether there is a users file of the right size that some use of the program could have written: each user's name
/// as it can be typed, the Ids and voice ranges in range, the administrator's password as it is stored. Without one,
/// the first-use set-up runs.
bool UsersFileIsUsable();
/// What lies at the users file's name; a link is `other`, whatever it leads to.
EntryKindEnum UsersFileKind();
/// Where CreateUsersFile will keep what lies at the users file's name, if anything does.
std::optional<Path> UsersFileKeptOnCreate();
void CreateUsersFile(std::string_view adminName, std::string_view adminPassword);
void LoadUsersFile();
/// Loads the users file when UsersFileIsUsable would say so, from the same reading. False, with nothing loaded, when
/// first use must set up afresh.
bool LoadSoundUsersFile();
void SaveUsersFile();

/// The new user's Id, or 0 when every slot is taken.
int AddUser(std::string_view name, TessituraEnum tessitura);
/// Takes the user's scores too, and moves the later users up. Nothing happens for an Id that nobody has.
void DeleteUser(int id);

/// None for an Id that nobody has.
UserRec* FindUserRecord(int id);

void SetUserTessitura(int id, TessituraEnum tessitura);
int GetUserBookmarkLesson(int id);
/// The lesson is brought into 1..lessonCount.
void SetUserBookmarkLesson(int id, int lesson);

bool IsAdminPassword(std::string_view password);

}  // namespace sonavo
