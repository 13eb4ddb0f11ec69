#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include "base/InstallationLock.h"
#include "support/TestFiles.h"

namespace sonavo {
namespace {

namespace fs = std::filesystem;

/// Opens the folder as another program would; -1 when the lock is held.
int LockAsAnotherProgram(const Path& folder) {
    const int other = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (flock(other, LOCK_EX | LOCK_NB) == 0) return other;
    close(other);
    return -1;
}

bool IsHeld(const Path& folder) {
    const int other = LockAsAnotherProgram(folder);
    if (other >= 0) close(other);
    return other < 0;
}

TEST(InstallationLock, EachStartLetsGoOfTheFolderThatTheLastStartOfTheProcessHeld) {
    const TemporaryFolder first, second;
    ASSERT_TRUE(LockInstallation(first.Location()));
    EXPECT_TRUE(IsHeld(first.Location()));
    EXPECT_TRUE(fs::is_empty(first.Location()));
    ASSERT_TRUE(LockInstallation(second.Location()));
    EXPECT_FALSE(IsHeld(first.Location()));
    EXPECT_TRUE(IsHeld(second.Location()));
    // A folder that cannot be opened is no sign of another program: the start goes on, and finds what is wrong.
    EXPECT_TRUE(LockInstallation(first / "missing"));
    EXPECT_FALSE(IsHeld(second.Location()));
}

TEST(InstallationLock, AnotherAccountThatCanReadTheFolderIsKeptOutAndComesIn) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can start a process as another account";
    const TemporaryFolder folder;
    fs::permissions(folder.Location(), fs::perms(0755));
    const auto lock = [&] { return LockInstallation(folder.Location()); };
    const int holder = LockAsAnotherProgram(folder.Location());
    ASSERT_GE(holder, 0);
    EXPECT_EQ(CheckAsAnotherAccount(lock), false);
    close(holder);
    EXPECT_EQ(CheckAsAnotherAccount(lock), true);
}

}  // namespace
}  // namespace sonavo
