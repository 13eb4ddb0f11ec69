/// The fixture of tests that run the whole program on the scripted platform, in an installation of their own.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "frame/Globals.h"
#include "support/TestFiles.h"
#include "support/program/Learner.h"

namespace sonavo {

/// Each test starts the program on a fresh scripted machine, and the start puts the program's records back, so such
/// tests also run one after another in one process, in any order.
class ProgramTest : public testing::Test {
protected:
    ProgramTest();

    /// A file of this installation's resource folder. Replace it with PutFile to damage or prepare it.
    Path Resource(const Path& relative) const;

    /// Starts the program, and runs it until the first screen after the loader is shown.
    void StartProgram();
    /// Starts the program, sets it up for the user "Alto" (high voice), and stops at the user list.
    void StartAtUserList();
    /// Goes on to Alto's lesson list.
    void StartAtLessonList();
    /// Starts the program once more in this process and installation, on a new machine, as the next test would, and
    /// goes on to the lesson list of the first user.
    void StartAgainAtLessonList();

private:
    TemporaryFolder bundle_;
};

/// Runs until that screen is current and has had its first tick; throws when it does not come.
void WaitForScreen(ScreenEnum screen, double timeoutMs = 60'000);

}  // namespace sonavo
