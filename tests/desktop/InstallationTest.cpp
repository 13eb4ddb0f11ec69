#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/desktop/Desktop.h"

namespace sonavo {
namespace {

TEST(Installation, WithoutSoundDevicesTheAlertsButtonQuits) {
    Desktop desktop;
    desktop.StartProgram();
    desktop.WaitForFirstScreen();
    EXPECT_THAT(*ReadOwnTextFile(desktop.Resource("ResourceFiles/debug.txt"), largestLog),
                testing::HasSubstr("Your sound input device is not supported"));
    desktop.Click(300, 426);
    EXPECT_EQ(desktop.WaitForExit(), 0);
}

TEST(Installation, FirstUseWritesTheRecordsAndARestartOpensTheUserList) {
    Desktop desktop;
    desktop.StartSoundServer();
    desktop.StartProgram();
    desktop.WaitForFirstScreen();
    desktop.Type("Altu\bo\n\n\n");
    const Path usersFile = desktop.Resource("ResourceFiles/UsersFile");
    ASSERT_TRUE(Eventually([&] { return exists(usersFile); }));
    EXPECT_THAT(*ReadOwnTextFile(usersFile, largestRecordFile), testing::StartsWith("\4Alto"));

    desktop.StartProgram();
    desktop.WaitForFirstScreen();
    // Only the user list has its Exit button here.
    desktop.Click(640, 598);
    EXPECT_EQ(desktop.WaitForExit(), 0);
}

}  // namespace
}  // namespace sonavo
