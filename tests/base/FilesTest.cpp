#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <map>
#include <optional>

#include "base/DebugLog.h"
#include "base/FatalStop.h"
#include "base/Files.h"
#include "base/Paths.h"
#include "support/TestFiles.h"

namespace sonavo {
namespace {

namespace fs = std::filesystem;

TEST(Files, AReplacedFileIsWorldWritableWhateverItsName) {
    const TemporaryFolder folder;
    const Path path = folder / "it's \"$(a b)\"";
    ASSERT_EQ(ReplaceFile(path, AsBytes("text")), WriteResultEnum::done);
    EXPECT_EQ(ReadTextFile(path, largestTestText), "text");
    EXPECT_EQ(fs::status(path).permissions(), fs::perms(0666));
}

// An account that keeps its own files private still writes the shared ones for the family.
TEST(Files, WhatIsWrittenForEveryAccountIsReadAndWrittenByAllAndRunByNone) {
    const TemporaryFolder folder;
    const mode_t mask = umask(077);
    ASSERT_EQ(ReplaceFile(folder / "own", AsBytes("2"), FileModeEnum::readableByAll), WriteResultEnum::done);
    ASSERT_EQ(CreateDebugLog(folder / "debug.txt"), 0);
    ASSERT_TRUE(ReplaceFolder(folder / "song", [](const Path& draft) {
        return ReplaceFile(draft / "notes", AsBytes("3")) == WriteResultEnum::done;
    }));
    umask(mask);
    const std::pair<const char*, fs::perms> files[] = {
        {"debug.txt", fs::perms(0666)},
        {"song", fs::perms(0777)},
        {"song/notes", fs::perms(0666)},
        {"own", fs::perms(0644)},
    };
    for (const auto& [name, mode] : files) EXPECT_EQ(fs::status(folder / name).permissions(), mode) << name;
}

TEST(Files, AFullDiskKeepsTheOldFileAndLeavesNoDraft) {
    const TemporaryFolder folder;
    PutFile(folder / "records", "old");
    const auto replaceOnFullDisk = [&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit fewBytes{100, 100};
        setrlimit(RLIMIT_FSIZE, &fewBytes);
        std::_Exit(ReplaceFile(folder / "records", Bytes(1000)) == WriteResultEnum::cannotWrite ? 0 : 1);
    };
    EXPECT_EXIT(replaceOnFullDisk(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(ReadTextFile(folder / "records", largestTestText), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Location()), {}), 1);
}

TEST(Files, OnlyRegularFilesAreRead) {
    const TemporaryFolder folder;
    EXPECT_FALSE(ReadFile(folder.Location(), largestTestText));
    EXPECT_FALSE(ReadFile(folder / "missing", largestTestText));
    EXPECT_FALSE(ReadFile("/dev/zero", largestTestText));
}

TEST(Files, NamesAreFoundInAnyLetterCase) {
    const TemporaryFolder folder;
    PutFile(folder / "Lesson8/ABC-Notes.txt", "");
    EXPECT_EQ(ResolveIgnoringCase(folder.Location(), "lesson8/abc-notes.TXT"), folder / "Lesson8/ABC-Notes.txt");
    EXPECT_EQ(ResolveIgnoringCase(folder.Location(), "lesson8/New.wav"), folder / "Lesson8/New.wav");
}

using FolderRec = std::map<std::string, std::string>;

void PutFolder(const Path& path, const FolderRec& files) {
    fs::create_directory(path);
    for (const auto& [name, content] : files) PutFile(path / name, content);
}

/// Empty when the folder is missing.
FolderRec ReadFolder(const Path& path) {
    FolderRec files;
    std::error_code missing;
    for (fs::directory_iterator entry(path, missing), end; !missing && entry != end; ++entry) {
        files[entry->path().filename()] = ReadTextFile(entry->path(), largestTestText).value_or("not a file");
    }
    return files;
}

const FolderRec oldSong{{"notes", "old notes"}, {"parts", "old parts"}, {"recording", "the learner's"}};
const FolderRec newSong{{"notes", "new notes"}, {"parts", "new parts"}, {"recording", "the learner's"}};

bool FillWithNewSong(const Path& draft) {
    for (const auto& [name, content] : newSong) {
        if (ReplaceFile(draft / name, AsBytes(content)) != WriteResultEnum::done) return false;
    }
    return true;
}

TEST(Files, AReplacedFolderIsTheNewOneWholeWithTheOldOnesMode) {
    const TemporaryFolder folder;
    const Path song = folder / "Lesson114";
    PutFolder(song, oldSong);
    fs::permissions(song, fs::perms::all);
    ASSERT_TRUE(ReplaceFolder(song, FillWithNewSong));
    EXPECT_EQ(ReadFolder(song), newSong);
    EXPECT_EQ(fs::status(song).permissions(), fs::perms::all);
    EXPECT_EQ(ReadFolder(folder.Location()).size(), 1u);

    fs::remove_all(song);
    ASSERT_TRUE(ReplaceFolder(song, FillWithNewSong));
    EXPECT_EQ(ReadFolder(song), newSong);
}

TEST(Files, AFolderThatCannotBeFilledStaysAsItWas) {
    const TemporaryFolder folder;
    const Path song = folder / "Lesson114";
    PutFolder(song, oldSong);
    const auto fillHalf = [](const Path& draft) {
        PutFile(draft / "notes", "new notes");
        return false;
    };
    EXPECT_FALSE(ReplaceFolder(song, fillHalf));
    EXPECT_EQ(ReadFolder(song), oldSong);
    EXPECT_EQ(ReadFolder(folder.Location()).size(), 1u);
}

// What the disk holds when ReplaceFolder is killed at each of its steps, and which song the next start finds.
TEST(Files, AFolderReplacementKilledAtAnyStepLeavesOneSongWhole) {
    const FolderRec halfWritten{{"notes", "new notes"}, {"parts.part", "new pa"}};
    const FolderRec halfRemoved{{"recording", "the learner's"}};
    struct KillRec {
        const char* Step;
        std::optional<FolderRec> Folder, Draft, SetAside;
        const FolderRec& Found;
    };
    const KillRec kills[] = {
        {"while the new song is written", oldSong, halfWritten, {}, oldSong},
        {"once it is written", oldSong, newSong, {}, oldSong},
        {"between the two renames", {}, newSong, oldSong, oldSong},
        {"after the new song took the old one's place", newSong, {}, oldSong, newSong},
        {"while the old song is removed", newSong, {}, halfRemoved, newSong},
    };
    for (const KillRec& kill : kills) {
        SCOPED_TRACE(kill.Step);
        const TemporaryFolder folder;
        const Path song = folder / "Lesson114";
        if (kill.Folder) PutFolder(song, *kill.Folder);
        if (kill.Draft) PutFolder(DraftPath(song), *kill.Draft);
        if (kill.SetAside) PutFolder(SetAsidePath(song), *kill.SetAside);
        RecoverFolder(song);
        EXPECT_EQ(ReadFolder(song), kill.Found);
        EXPECT_EQ(ReadFolder(folder.Location()).size(), 1u);
        // The next replacement goes ahead from there.
        ASSERT_TRUE(ReplaceFolder(song, FillWithNewSong));
        EXPECT_EQ(ReadFolder(song), newSong);
    }
}

TEST(Files, AStartClearsTheDraftsOfKilledSavesAndNothingElse) {
    const TemporaryFolder folder;
    for (const char* name : {"ResourceFiles/UsersFile.part", "Lesson114.part/ABC-Notes.txt", "Lesson3/A100_00.wav.part",
                             "Lesson3/ExerciseParts.txt", "Lesson3/a.part.txt", "ResourceFiles/UsersFile"}) {
        PutFile(folder / name, "x");
    }
    ClearDrafts(folder.Location());
    std::vector<std::string> left;
    for (const auto& entry : fs::recursive_directory_iterator(folder.Location())) {
        left.push_back(fs::relative(entry.path(), folder.Location()));
    }
    std::ranges::sort(left);
    EXPECT_EQ(left, (std::vector<std::string>{"Lesson3", "Lesson3/ExerciseParts.txt", "Lesson3/a.part.txt",
                                              "ResourceFiles", "ResourceFiles/UsersFile"}));
}

/// A resource folder that another account has planted things in, beside a private folder of the learner's.
class PlantedFilesTest : public testing::Test {
protected:
    PlantedFilesTest() {
        ResourceDir = folder_ / "Resources";
        fs::create_directories(ResourceDir / "Lesson114");
        fs::create_directories(Private());
        PutFile(Canary(), "the learner's");
        fs::permissions(Canary(), fs::perms(0600));
    }
    ~PlantedFilesTest() override { ResourceDir.clear(); }

    Path Private() const { return folder_ / "learner"; }
    Path Canary() const { return Private() / "canary"; }

    /// Puts the planting at the path, replacing what lay there.
    void Plant(const Path& path, std::string_view planting) const {
        fs::remove_all(path);
        if (planting == "link") fs::create_symlink(Canary(), path);
        if (planting == "dangling link") fs::create_symlink(Private() / "new", path);
        if (planting == "folder link") fs::create_directory_symlink(Private(), path);
        if (planting == "FIFO") {
            ASSERT_EQ(mkfifo(path.c_str(), 0666), 0);
        }
        if (planting == "folder") fs::create_directory(path);
    }

    void ExpectPrivateUntouched() const {
        EXPECT_EQ(ReadFolder(Private()), (FolderRec{{"canary", "the learner's"}}));
        EXPECT_EQ(fs::status(Canary()).permissions(), fs::perms(0600));
    }

private:
    TemporaryFolder folder_;
};

// Each planting, at the name written and below a folder that is a link, is replaced or refused, and leads nowhere.
TEST_F(PlantedFilesTest, WhatIsWrittenReplacesAPlantingAndNeverGoesThroughIt) {
    const Path record = ResourceDir / "Lesson114/ScoreFile";
    for (const char* planting : {"link", "dangling link", "FIFO", "folder"}) {
        SCOPED_TRACE(planting);
        Plant(record, planting);
        EXPECT_EQ(ReplaceFile(record, AsBytes("scores")), WriteResultEnum::done);
        EXPECT_EQ(ReadOwnTextFile(record, largestTestText), "scores");
        Plant(DraftPath(record), planting);
        EXPECT_EQ(ReplaceFile(record, AsBytes("more scores")), WriteResultEnum::done);
        EXPECT_EQ(ReadOwnTextFile(record, largestTestText), "more scores");
        EXPECT_EQ(EntryKind(DraftPath(record)), EntryKindEnum::missing);
    }
    EXPECT_EQ(EntryKind(record.native() + ".old1"), EntryKindEnum::folder);
    Plant(ResourceDir / "Lesson114", "folder link");
    EXPECT_EQ(ReplaceFile(record, AsBytes("scores")), WriteResultEnum::cannotCreate);
    EXPECT_EQ(CreateSharedFile(record), -1);
    EXPECT_EQ(errno, ELOOP);
    ExpectPrivateUntouched();
}

TEST_F(PlantedFilesTest, WhatTheProgramWroteIsNeverReadThroughALinkNorWaitedFor) {
    const Path record = ResourceDir / "Lesson114/ScoreFile";
    for (const char* planting : {"link", "dangling link", "FIFO", "folder"}) {
        SCOPED_TRACE(planting);
        Plant(record, planting);
        EXPECT_FALSE(ReadOwnFile(record, largestTestText));
        EXPECT_EQ(EntryKind(record),
                  planting == std::string_view("folder") ? EntryKindEnum::folder : EntryKindEnum::other);
        // Only the bundle's own files are read behind a link.
        if (planting == std::string_view("FIFO")) {
            EXPECT_FALSE(ReadFile(record, largestTestText));
        }
    }
    Plant(record, "link");
    EXPECT_EQ(ReadTextFile(record, largestTestText), "the learner's");
    PutFile(Private() / "ScoreFile", "private");
    Plant(ResourceDir / "Lesson114", "folder link");
    EXPECT_FALSE(ReadOwnFile(record, largestTestText));
    EXPECT_TRUE(FolderEntries(ResourceDir / "Lesson114").empty());
    fs::remove(Private() / "ScoreFile");
    ExpectPrivateUntouched();
}

// A file larger than its reader allows is not read at all, however large: the reader learns its size first.
TEST_F(PlantedFilesTest, AFileLargerThanItsLimitIsNotRead) {
    const Path song = ResourceDir / "Lesson114";
    const std::string note = "0123456789abcdef";
    PutFile(song / "note", note);
    PutSparseFile(song / "huge");
    for (const auto read : {ReadFile, ReadOwnFile}) {
        EXPECT_EQ(read(song / "note", note.size()), Bytes(note.begin(), note.end()));
        EXPECT_FALSE(read(song / "note", note.size() - 1));
        EXPECT_FALSE(read(song / "huge", hugeFileSize - 1));
    }
    EXPECT_EQ(ReadTextFile(song / "note", note.size()), note);
    EXPECT_EQ(ReadOwnTextFile(song / "note", note.size()), note);
    EXPECT_FALSE(ReadTextFile(song / "note", note.size() - 1));
    EXPECT_FALSE(ReadOwnTextFile(song / "huge", largestWaveFile));
}

TEST_F(PlantedFilesTest, ALinkIsSetAsideRemovedAndReplacedItselfAndNotWhatItLeadsTo) {
    const Path song = ResourceDir / "Lesson114";
    Plant(song, "folder link");
    ASSERT_TRUE(ReplaceFolder(song, FillWithNewSong));
    EXPECT_EQ(fs::symlink_status(song).type(), fs::file_type::directory);
    EXPECT_EQ(fs::status(song).permissions(), fs::perms::all);
    EXPECT_EQ(ReadFolder(song), newSong);

    Plant(song / "notes", "link");
    ASSERT_EQ(SetAside(song / "notes"), song / "notes.old1");
    EXPECT_EQ(fs::read_symlink(song / "notes.old1"), Canary());
    Plant(song / "notes", "link");
    EXPECT_EQ(SetAside(song / "notes"), song / "notes.old2");
    EXPECT_TRUE(RemoveEntry(song / "notes.old1"));
    Plant(song / "inner", "folder link");
    EXPECT_TRUE(RemoveEntry(song / "inner"));
    Plant(DraftPath(song), "folder link");
    ClearDrafts(ResourceDir);
    EXPECT_EQ(EntryKind(DraftPath(song)), EntryKindEnum::missing);
    ExpectPrivateUntouched();
}

TEST_F(PlantedFilesTest, OnlyAFoldersOwnRegularFilesAreCopied) {
    const Path song = ResourceDir / "Lesson114";
    Plant(song / "link", "link");
    Plant(song / "FIFO", "FIFO");
    PutFile(song / "recording", "the learner's own");
    PutSparseFile(song / "too large");
    for (const char* name : {"link", "FIFO", "recording", "missing", "too large"}) {
        EXPECT_TRUE(CopyOwnFile(song / name, ResourceDir / name, largestTestText)) << name;
    }
    EXPECT_EQ(ReadFolder(ResourceDir), (FolderRec{{"Lesson114", "not a file"}, {"recording", "the learner's own"}}));
    ExpectPrivateUntouched();
}

TEST(FatalStop, LogsItsNumberAndExitsWithTheRemainder) {
    const TemporaryFolder folder;
    const auto stop = [&](int number) {
        CreateDebugLog(folder / "debug.txt");
        FatalStop(7, number, "why");
    };
    EXPECT_EXIT(stop(0), testing::ExitedWithCode(0), "");
    EXPECT_EXIT(stop(4250), testing::ExitedWithCode(1), "");
    EXPECT_EXIT(stop(3264), testing::ExitedWithCode(14), "");
    EXPECT_EQ(ReadTextFile(folder / "debug.txt", largestLog),
              "Sonavo: strange situation detected stopNumber=3264 errorHint=7 why\n");
}

}  // namespace
}  // namespace sonavo
