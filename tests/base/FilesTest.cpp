#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <fstream>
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
                             "Lesson3/ExerciseParts.txt", "Lesson3/a.part.txt", "ResourceFiles/UsersFile",
                             "Lesson114.old.old1/kept.part"}) {
        PutFile(folder / name, "x");
    }
    ClearDrafts(folder.Location());
    std::vector<std::string> left;
    for (const auto& entry : fs::recursive_directory_iterator(folder.Location())) {
        left.push_back(fs::relative(entry.path(), folder.Location()));
    }
    std::ranges::sort(left);
    EXPECT_EQ(left, (std::vector<std::string>{"Lesson114.old.old1", "Lesson114.old.old1/kept.part", "Lesson3",
                                              "Lesson3/ExerciseParts.txt", "Lesson3/a.part.txt", "ResourceFiles",
                                              "ResourceFiles/UsersFile"}));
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

/// The installation as root copies it: its folders root's and open to all, but for one that only root may write, and
/// things that another account put in them. Needs root, who alone can give a file to another account.
class AnotherAccountsFilesTest : public testing::Test {
protected:
    AnotherAccountsFilesTest() {
        fs::permissions(folder_.Location(), fs::perms(0755));
        ResourceDir = folder_ / "Resources";
        for (const char* shared : {"", "Lesson7", "ResourceFiles"}) {
            fs::create_directories(ResourceDir / shared);
            fs::permissions(ResourceDir / shared, fs::perms::all);
        }
        fs::create_directories(ResourceDir / "Sounds");
        PutFile(Private() / "canary", "the learner's");
        PutFile(Elsewhere() / "notes", "the bundle's notes");
    }
    ~AnotherAccountsFilesTest() override { ResourceDir.clear(); }

    void SetUp() override {
        if (geteuid() != 0) GTEST_SKIP() << "only root can give a file to another account";
    }

    Path Private() const { return folder_ / "learner"; }
    Path Elsewhere() const { return folder_ / "built"; }

    /// Another learner of the family, beside the one who runs the program and the one who plants.
    static constexpr uid_t thirdAccount = secondSpareAccount + 1;

    /// Of the other account, as though it had made it.
    static void GiveAway(const Path& path) {
        ASSERT_EQ(lchown(path.c_str(), secondSpareAccount, secondSpareAccount), 0) << path;
    }

private:
    TemporaryFolder folder_;
};

TEST_F(AnotherAccountsFilesTest, ABundlesFileIsReadOnlyWhereTheOwnerOfItsFolderPutIt) {
    struct CaseRec {
        const char* Name;
        /// What is put at the name: a link to `Target`, or a file holding it.
        bool Link;
        const char* Target;
        bool OtherAccounts;
        std::optional<std::string> Read;
    };
    const std::string canary = (Private() / "canary").native(), built = (Elsewhere() / "notes").native();
    const CaseRec cases[] = {
        {"Lesson7/notes", true, canary.c_str(), true, std::nullopt},
        {"Lesson7/notes", true, built.c_str(), false, "the bundle's notes"},
        {"Lesson7/notes", false, "planted notes", true, std::nullopt},
        {"Lesson7/notes", false, "notes", false, "notes"},
        // Nobody but root may write the folder, so whatever is in it is what root put there.
        {"Sounds/clip", true, built.c_str(), true, "the bundle's notes"},
        {"Sounds/clip", false, "a clip", true, "a clip"},
        // A link to a file of the installation's is followed only as far as that file would be read.
        {"Lesson7/copy", true, "../Sounds/clip", false, "a clip"},
        {"Lesson7/copy", true, "notes", false, "notes"},
    };
    for (const CaseRec& test : cases) {
        SCOPED_TRACE(std::string(test.Name) + " -> " + test.Target);
        const Path path = ResourceDir / test.Name;
        fs::remove(path);
        if (test.Link) {
            fs::create_symlink(test.Target, path);
        } else {
            PutFile(path, test.Target);
        }
        if (test.OtherAccounts) GiveAway(path);
        EXPECT_EQ(ReadTextFile(path, largestTestText), test.Read);
        std::ifstream stream;
        EXPECT_EQ(OpenFileStream(path, stream), test.Read.has_value());
    }
}

// Root may change every file already: what it puts anywhere, as an administrator who gave the resource folder to a
// learner or rewrote a lesson's file, is the installation's, while another learner's planting there still is not.
TEST_F(AnotherAccountsFilesTest, WhatRootPutInALearnersFolderIsTheInstallations) {
    const Path lesson = ResourceDir / "Lesson7";
    PutFile(lesson / "notes", "rewritten by root");
    PutFile(ResourceDir / "Sounds/clip", "a clip");
    fs::create_symlink(Elsewhere() / "notes", lesson / "link");
    PutFile(lesson / "planted", "planted notes");
    GiveAway(lesson / "planted");
    for (const Path& learners : {ResourceDir, lesson}) {
        ASSERT_EQ(lchown(learners.c_str(), firstSpareAccount, firstSpareAccount), 0) << learners;
    }
    for (const auto& [name, read] : std::map<std::string, std::optional<std::string>>{
             {"Lesson7/notes", "rewritten by root"},
             {"Lesson7/link", "the bundle's notes"},
             {"Sounds/clip", "a clip"},
             {"Lesson7/planted", std::nullopt},
         }) {
        EXPECT_EQ(ReadTextFile(ResourceDir / name, largestTestText), read) << name;
    }
}

TEST_F(AnotherAccountsFilesTest, ALessonsFolderOfAnotherAccountHoldsNothingOfTheBundles) {
    const Path lesson = ResourceDir / "Lesson7";
    fs::remove_all(lesson);
    PutFile(lesson / "notes", "planted notes");
    fs::create_symlink(Private() / "canary", lesson / "link");
    for (const char* name : {"", "notes", "link"}) GiveAway(lesson / name);
    EXPECT_FALSE(ReadTextFile(lesson / "notes", largestTestText));
    EXPECT_FALSE(ReadTextFile(lesson / "link", largestTestText));
    // Its link to a folder of the bundle's is no way there either.
    fs::remove_all(lesson);
    fs::create_directory_symlink(Elsewhere(), lesson);
    GiveAway(lesson);
    // With no log, its lines go to the standard error stream.
    CloseDebugLog();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(ReadTextFile(lesson / "notes", largestTestText));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("Sonavo reads nothing at Lesson7: another account put a link there"), std::string::npos) << log;
}

TEST_F(AnotherAccountsFilesTest, AnImportCarriesOverOnlyWhatTheFoldersOwnerOrTheLearnerPutInIt) {
    const Path song = ResourceDir / "Lesson114", next = ResourceDir / "Lesson114.part";
    for (const char* name : {"theirs", "planted", "mine"}) PutFile(song / name, name);
    fs::permissions(song, fs::perms::all);
    // The folder of an import by a third account, with the recording that it put there.
    for (const char* name : {"", "theirs"}) ASSERT_EQ(lchown((song / name).c_str(), thirdAccount, thirdAccount), 0);
    GiveAway(song / "planted");
    ASSERT_EQ(lchown((song / "mine").c_str(), firstSpareAccount, firstSpareAccount), 0);
    // What the learner cannot open or read is left behind as well, whatever its name, and keeps nothing from going.
    const std::string longest(NAME_MAX, 'x');
    PutFile(song / "closed/inside", "planted");
    PutFile(song / (longest + "/inside"), "planted");
    PutFile(song / "unreadable", "planted");
    for (const std::string& name : {std::string("closed"), longest, std::string("unreadable")}) {
        fs::permissions(song / name, fs::perms::none);
        GiveAway(song / name);
    }
    PutFile(song / ("mine" + longest.substr(4)), "mine");
    ASSERT_EQ(lchown((song / ("mine" + longest.substr(4))).c_str(), firstSpareAccount, firstSpareAccount), 0);
    fs::create_directory(next);
    fs::permissions(next, fs::perms::all);
    const auto copied = CheckAsAnotherAccount([&] {
        return std::ranges::all_of(FolderEntries(song), [&](const std::string& name) {
            return CopyOwnFile(song / name, next / name, largestTestText);
        });
    });
    ASSERT_EQ(copied, true);
    for (const char* name : {"theirs", "mine"}) EXPECT_EQ(ReadOwnTextFile(next / name, largestTestText), name);
    EXPECT_EQ(ReadOwnTextFile(next / ("mine" + longest.substr(4)), largestTestText), "mine");
    for (const std::string& name :
         {std::string("planted"), std::string("closed"), longest, std::string("unreadable")}) {
        EXPECT_EQ(EntryKind(next / name), EntryKindEnum::missing) << name;
    }
}

TEST_F(AnotherAccountsFilesTest, WhatAnotherAccountLeftAtADraftsNameIsKeptAsideAndNamedInTheLog) {
    const Path records = ResourceDir / "ResourceFiles";
    for (const char* draft : {"debug.txt.part", "UsersFile.part"}) {
        PutFile(records / draft / "inside", "planted");
        GiveAway(records / draft / "inside");
        GiveAway(records / draft);
    }
    const auto written = CheckAsAnotherAccount([&] {
        if (CreateDebugLog(records / "debug.txt") != 0) return false;
        const bool saved = ReplaceFile(records / "UsersFile", AsBytes("users")) == WriteResultEnum::done;
        CloseDebugLog();
        return saved;
    });
    ASSERT_EQ(written, true);
    EXPECT_EQ(ReadOwnTextFile(records / "UsersFile", largestTestText), "users");
    for (const char* aside : {"debug.txt.part.old1/inside", "UsersFile.part.old1/inside"}) {
        EXPECT_EQ(ReadOwnTextFile(records / aside, largestTestText), "planted") << aside;
    }
    const std::string log = ReadOwnTextFile(records / "debug.txt", largestLog).value_or("");
    EXPECT_NE(log.find("ResourceFiles/debug.txt.part was in the way of what Sonavo writes, and is kept as "
                       "debug.txt.part.old1."),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("is kept as UsersFile.part.old1."), std::string::npos) << log;
}

// Part of a folder at a draft's name that this account cannot empty stays; then the whole folder is kept, as it was.
TEST(Files, WhatLiesAtADraftsNameGoesWholeOrIsKeptWhole) {
    const TemporaryFolder folder;
    ResourceDir = folder.Location();
    const Path draft = DraftPath(folder / "ScoreFile"), removable = DraftPath(folder / "UsersFile");
    PutFile(draft / "loose", "a file of its own");
    PutFile(draft / "kept/inside", "one that this account cannot remove");
    PutFile(removable / "inner/inside", "all of it removable");
    const FolderRec planted = ReadFolder(draft);
    std::error_code notKept;
    {
        const UnwritableFolder locked(draft / "kept");
        EXPECT_EQ(ReplaceFile(folder / "ScoreFile", AsBytes("scores")), WriteResultEnum::done);
        EXPECT_EQ(ReplaceFile(folder / "UsersFile", AsBytes("users")), WriteResultEnum::done);
        // Back where the lock was put on, so that it comes off.
        fs::rename(folder / "ScoreFile.part.old1", draft, notKept);
    }
    ASSERT_FALSE(notKept) << "nothing was kept aside";
    EXPECT_EQ(ReadFolder(draft), planted);
    EXPECT_EQ(ReadTextFile(draft / "kept/inside", largestTestText), "one that this account cannot remove");
    EXPECT_EQ(EntryKind(removable), EntryKindEnum::missing);
    EXPECT_EQ(EntryKind(removable.native() + ".old1"), EntryKindEnum::missing);
    EXPECT_EQ(ReadOwnTextFile(folder / "ScoreFile", largestTestText), "scores");
    ResourceDir.clear();
}

// A name as long as the system allows has a draft all the same, and a start still clears it.
TEST(Files, ANameAsLongAsTheSystemAllowsIsWrittenThroughADraft) {
    const TemporaryFolder folder;
    ResourceDir = folder.Location();
    const std::string longest(NAME_MAX, 'x');
    EXPECT_EQ(ReplaceFile(folder / longest, AsBytes("recording")), WriteResultEnum::done);
    EXPECT_EQ(ReadOwnTextFile(folder / longest, largestTestText), "recording");
    const Path draft = DraftPath(folder / longest);
    EXPECT_LE(draft.filename().native().size(), std::size_t{NAME_MAX});
    PutFile(draft, "left by a killed save");
    ClearDrafts(folder.Location());
    EXPECT_EQ(ReadFolder(folder.Location()), (FolderRec{{longest, "recording"}}));
    ResourceDir.clear();
}

// What another account left at a draft's name goes only where the learner can remove all of it, and is otherwise kept
// as it was; the log says which.
TEST_F(AnotherAccountsFilesTest, WhatAnotherAccountLeftAtADraftsNameGoesWholeOrIsKeptWhole) {
    const Path records = ResourceDir / "ResourceFiles";
    const Path kept = records / "ScoreFile.part", gone = records / "UsersFile.part";
    PutFile(kept / "loose", "planted");
    PutFile(kept / "inner/inside", "planted");
    fs::permissions(kept, fs::perms::all);
    fs::permissions(kept / "inner", fs::perms::owner_all);
    // A folder that the learner may not look into, but which holds nothing.
    fs::create_directory(gone);
    fs::permissions(gone, fs::perms::owner_all);
    for (const Path& planted : {kept, kept / "loose", kept / "inner", kept / "inner/inside", gone}) GiveAway(planted);
    const auto written = CheckAsAnotherAccount([&] {
        if (CreateDebugLog(records / "debug.txt") != 0) return false;
        const bool saved = ReplaceFile(records / "ScoreFile", AsBytes("scores")) == WriteResultEnum::done &&
                           ReplaceFile(records / "UsersFile", AsBytes("users")) == WriteResultEnum::done;
        CloseDebugLog();
        return saved;
    });
    ASSERT_EQ(written, true);
    EXPECT_EQ(ReadOwnTextFile(records / "ScoreFile.part.old1/loose", largestTestText), "planted");
    EXPECT_EQ(ReadOwnTextFile(records / "ScoreFile.part.old1/inner/inside", largestTestText), "planted");
    EXPECT_EQ(EntryKind(gone), EntryKindEnum::missing);
    EXPECT_EQ(EntryKind(gone.native() + ".old1"), EntryKindEnum::missing);
    const std::string log = ReadOwnTextFile(records / "debug.txt", largestLog).value_or("");
    EXPECT_NE(log.find("ResourceFiles/ScoreFile.part was in the way of what Sonavo writes, and is kept as "
                       "ScoreFile.part.old1."),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("ResourceFiles/UsersFile.part was in the way of what Sonavo writes, and is removed."),
              std::string::npos)
        << log;
}

TEST(Files, WithEveryNumberedNameTakenAPlantingIsStillSetAside) {
    const TemporaryFolder folder;
    ResourceDir = folder.Location();
    for (int number = 1; number <= 1000; ++number) {
        PutFile(folder / ("debug.txt.old" + std::to_string(number)), "taken");
    }
    fs::create_directories(folder / "debug.txt/inside");
    const auto aside = SetAside(folder / "debug.txt");
    ASSERT_TRUE(aside);
    EXPECT_EQ(EntryKind(*aside / "inside"), EntryKindEnum::folder);
    EXPECT_GT(std::stoll(aside->extension().native().substr(std::string_view(".old").size())), 1000);
    EXPECT_EQ(ReplaceFile(folder / "debug.txt", AsBytes("log")), WriteResultEnum::done);
    ResourceDir.clear();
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
