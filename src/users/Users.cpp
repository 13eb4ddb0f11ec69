#include "users/Users.h"

#include <algorithm>
#include <span>
#include <vector>

#include "base/Paths.h"
#include "base/ShortString.h"
#include "engine/Names.h"
#include "users/EntryRules.h"
#include "users/Password.h"
#include "users/RecordFile.h"
#include "users/Scores.h"

namespace sonavo {
namespace {

constexpr std::size_t userRecordBytes = 3912;
constexpr RecordFileRec usersFile{"ResourceFiles/UsersFile", userRecordBytes, UserTable.size(), 3251};
constexpr int passwordRecord = 10;
/// HashPassword fills the whole field of a name.
constexpr std::size_t storedPasswordBytes = userNameCapacity;
/// C6; the statistics pages end there.
constexpr int highestNamedPitch = 51;

template <typename Fields>
void Transfer(Fields& fields, PitchStatRec& stat) {
    fields.Text(stat.NoteName, 4);
    fields.Padding(3);
    for (int* count : {&stat.Presentations, &stat.SamplesObserved, &stat.Hits, &stat.SamplesRespected}) {
        fields.template Number<int32_t>(*count);
    }
    for (double* sum : {&stat.SumLogFreqSq, &stat.SumFreq, &stat.SumLogFreq}) fields.template Number<double>(*sum);
}

/// In the file, each of a note's fields is followed by the rest's.
template <typename Fields>
void Transfer(Fields& fields, DurationStatRec& stat, int duration) {
    auto& [note, rest] = stat;
    for (int* count : {&duration, &note.Presentations, &rest.Presentations, &note.Hits, &rest.Hits, &note.AfterMaximas,
                       &rest.AfterMaximas}) {
        fields.template Number<int16_t>(*count);
    }
    fields.Padding(2);
    for (int* count : {&note.Taken, &rest.Taken}) fields.template Number<int32_t>(*count);
    for (double* sum : {&note.ErrSumSq, &rest.ErrSumSq, &note.ErrSum, &rest.ErrSum}) {
        fields.template Number<double>(*sum);
    }
}

template <typename Fields>
void Transfer(Fields& fields, UserRec& user) {
    fields.Text(user.Name, userNameCapacity);
    fields.Padding(1);
    fields.template Number<uint16_t>(user.Id);
    fields.Tessitura(user.Tessitura);
    fields.Raw(user.ReservedAfterTessitura);
    fields.template Number<int16_t>(user.BookmarkLesson);
    fields.Raw(user.ReservedAfterBookmark);
    for (PitchStatRec& stat : std::span(user.PitchStats).subspan(lowestStatPitch)) Transfer(fields, stat);
    for (int duration = 0; duration < durationCount; ++duration)
        Transfer(fields, user.DurationStats[duration], duration);
}

Bytes EncodeUsers() {
    FieldWriter fields;
    for (UserRec& user : UserTable) Transfer(fields, user);
    return fields.Finish();
}

std::span<UserRec> Slots() { return std::span(UserTable).first(userSlotCount); }

UserRec EmptyRecord() {
    UserRec user;
    for (int pitch = lowestStatPitch; pitch <= highestNamedPitch; ++pitch) {
        user.PitchStats[pitch].NoteName = ScientificPitchName(pitch);
    }
    return user;
}

int LowestFreeId() {
    int id = 1;
    while (FindUserRecord(id)) ++id;
    return id;
}

/// Brings the id, the voice range and the bookmark within bounds, whatever a damaged file says: all three index tables.
void BringIntoRange(UserRec& user) {
    if (user.Id > highestUserId || FindUserRecord(user.Id) != &user) user.Id = LowestFreeId();
    if (user.Tessitura == TessituraEnum::none) user.Tessitura = TessituraEnum::high;
    user.BookmarkLesson = std::clamp(user.BookmarkLesson, 1, lessonCount);
}

void FillSlot(UserRec& slot, std::string_view name, TessituraEnum tessitura) {
    const int id = LowestFreeId();
    slot = EmptyRecord();
    slot.Name = CutShortString(name, userNameCapacity);
    slot.Id = id;
    slot.Tessitura = tessitura;
    slot.BookmarkLesson = 1;
}

/// Editing can leave a space anywhere in a name, even alone, so each letter counts as one typed into a name.
bool CanBeTyped(std::string_view name) {
    const auto accepted = [name](char letter) { return AcceptsInName(letter, name); };
    return !name.empty() && name.size() <= userNameCapacity && std::ranges::all_of(name, accepted);
}

bool IsWrittenSlot(const UserRec& user, std::span<const UserRec> slots) {
    if (user.Id == 0) return user.Name.empty();
    const bool idIsOwn = user.Id <= highestUserId && std::ranges::count(slots, user.Id, &UserRec::Id) == 1;
    return idIsOwn && CanBeTyped(user.Name);
}

/// Whether some use of the program could have written the users file. The records after the slots keep the Ids
/// that CreateUsersFile gives them, and one of them the password as HashPassword makes it.
bool IsWrittenUsersFile(ByteSpan content) {
    std::vector<UserRec> table(UserTable.size());
    FieldReader fields(content);
    for (UserRec& user : table) Transfer(fields, user);
    if (fields.OutOfRange() || table[passwordRecord].Name.size() != storedPasswordBytes) return false;
    const std::span<const UserRec> slots = std::span(table).first(userSlotCount);
    const auto isWrittenSlot = [slots](const UserRec& user) { return IsWrittenSlot(user, slots); };
    const auto isReservedId = [](const UserRec& user) {
        return user.Id > highestUserId && user.Id <= std::ssize(UserTable);
    };
    return std::ranges::all_of(slots, isWrittenSlot) &&
           std::ranges::all_of(std::span(table).subspan(userSlotCount), isReservedId);
}

std::optional<Bytes> ReadSoundUsersFile() {
    auto content = ReadRecordFile(usersFile);
    if (!content || !HoldsWholeRecords(usersFile, *content) || !IsWrittenUsersFile(*content)) return std::nullopt;
    return content;
}

void PutUsersInForce(ByteSpan content) {
    FieldReader fields(content);
    for (UserRec& user : UserTable) Transfer(fields, user);
    for (UserRec& user : Slots()) {
        if (user.Id != 0) BringIntoRange(user);
    }
}

}  // namespace

bool UsersFileIsUsable() { return ReadSoundUsersFile().has_value(); }

EntryKindEnum UsersFileKind() { return RecordFileKind(usersFile); }

// Its fresh salt sets the new file apart from whatever lies there.
std::optional<Path> UsersFileKeptOnCreate() { return PlaceToKeep(usersFile); }

void CreateUsersFile(std::string_view adminName, std::string_view adminPassword) {
    constexpr int spareId = 20;
    constexpr int firstHighRecord = 15;
    UserTable.fill(EmptyRecord());
    for (int record = userSlotCount; record < std::ssize(UserTable); ++record) {
        UserTable[record].Id = record < passwordRecord ? spareId : record + 1;
        if (record >= firstHighRecord) UserTable[record].Tessitura = TessituraEnum::high;
    }
    FillSlot(UserTable[0], adminName, TessituraEnum::high);
    UserTable[passwordRecord].Name = HashPassword(adminPassword);
    CreateRecordFile(usersFile, EncodeUsers());
}

void LoadUsersFile() { PutUsersInForce(LoadRecordFile(usersFile)); }

bool LoadSoundUsersFile() {
    // Read once, so that the file that is checked is the one that is loaded.
    const auto content = ReadSoundUsersFile();
    if (content) PutUsersInForce(*content);
    return content.has_value();
}

void SaveUsersFile() { SaveRecordFile(usersFile, EncodeUsers()); }

int AddUser(std::string_view name, TessituraEnum tessitura) {
    const auto slot = std::ranges::find(Slots(), 0, &UserRec::Id);
    if (slot == Slots().end()) return 0;
    FillSlot(*slot, name, tessitura);
    ForgetUserScores(slot->Id);
    SaveUsersFile();
    return slot->Id;
}

void DeleteUser(int id) {
    UserRec* const user = FindUserRecord(id);
    if (!user) return;
    // The scores go first: an interruption then leaves none without an owner.
    ForgetUserScores(id);
    // The freed last slot keeps what the record that moves into it held beside the user: the last user's own voice
    // range when nobody moves, else the nothing of the reserved record below.
    const UserRec freed = user == &Slots().back() ? *user : UserTable[userSlotCount];
    std::shift_left(user, Slots().data() + userSlotCount, 1);
    Slots().back() = EmptyRecord();
    Slots().back().Tessitura = freed.Tessitura;
    Slots().back().BookmarkLesson = freed.BookmarkLesson;
    Slots().back().ReservedAfterTessitura = freed.ReservedAfterTessitura;
    Slots().back().ReservedAfterBookmark = freed.ReservedAfterBookmark;
    SaveUsersFile();
}

UserRec* FindUserRecord(int id) {
    const auto user = std::ranges::find(Slots(), id, &UserRec::Id);
    return id == 0 || user == Slots().end() ? nullptr : &*user;
}

void SetUserTessitura(int id, TessituraEnum tessitura) {
    if (UserRec* const user = FindUserRecord(id)) {
        user->Tessitura = tessitura;
        SaveUsersFile();
    }
}

int GetUserBookmarkLesson(int id) {
    const UserRec* const user = FindUserRecord(id);
    return user ? user->BookmarkLesson : 1;
}

void SetUserBookmarkLesson(int id, int lesson) {
    if (UserRec* const user = FindUserRecord(id)) {
        user->BookmarkLesson = std::clamp(lesson, 1, lessonCount);
        SaveUsersFile();
    }
}

bool IsAdminPassword(std::string_view password) { return PasswordMatches(password, UserTable[passwordRecord].Name); }

}  // namespace sonavo
