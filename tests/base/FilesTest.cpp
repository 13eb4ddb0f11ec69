#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "base/DebugLog.h"
#include "base/FatalStop.h"
#include "base/Files.h"
#include "support/TestFiles.h"

namespace sonavo {
namespace {

namespace fs = std::filesystem;

TEST(Files, AReplacedFileIsWorldWritableWhateverItsName) {
    const TemporaryFolder folder;
    const Path path = folder / "it's \"$(a b)\"";
    ASSERT_EQ(ReplaceFile(path, AsBytes("text")), WriteResultEnum::done);
    EXPECT_EQ(ReadTextFile(path), "text");
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::all);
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
    EXPECT_EQ(ReadTextFile(folder / "records"), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Location()), {}), 1);
}

TEST(Files, OnlyRegularFilesAreRead) {
    const TemporaryFolder folder;
    EXPECT_FALSE(ReadFile(folder.Location()));
    EXPECT_FALSE(ReadFile(folder / "missing"));
    EXPECT_FALSE(ReadFile("/dev/zero"));
}

TEST(Files, NamesAreFoundInAnyLetterCase) {
    const TemporaryFolder folder;
    PutFile(folder / "Lesson8/ABC-Notes.txt", "");
    EXPECT_EQ(ResolveIgnoringCase(folder.Location(), "lesson8/abc-notes.TXT"), folder / "Lesson8/ABC-Notes.txt");
    EXPECT_EQ(ResolveIgnoringCase(folder.Location(), "lesson8/New.wav"), folder / "Lesson8/New.wav");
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
    EXPECT_EQ(ReadTextFile(folder / "debug.txt"),
              "Sonavo: strange situation detected stopNumber=3264 errorHint=7 why\n");
}

}  // namespace
}  // namespace sonavo
