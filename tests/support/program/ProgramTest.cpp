#include "support/program/ProgramTest.h"

#include "app/Start.h"
#include "base/Random.h"

namespace sonavo {

ProgramTest::ProgramTest() {
    scripted::SwitchOnNewMachine();
    // As in a process of its own, whatever chance the tests before used up.
    ResetRandom();
    LinkResources(bundle_ / "Resources");
    std::filesystem::current_path(bundle_.Location());
}

Path ProgramTest::Resource(const Path& relative) const { return ResolveIgnoringCase(bundle_ / "Resources", relative); }

void ProgramTest::StartProgram() {
    StartSonavo(bundle_ / "bin/sonavo");
    while (CurrentScreen == screenStartup) scripted::FireTimer();
    scripted::FireTimer();
}

void ProgramTest::StartAtUserList() {
    StartProgram();
    Type("Alto\n\n\n");
    WaitForScreen(screenUserSelection);
}

void ProgramTest::StartAtLessonList() {
    StartAtUserList();
    Press(Key::enter);
    WaitForScreen(screenLessonSelection);
}

void ProgramTest::StartAgainAtLessonList() {
    scripted::SwitchOnNewMachine();
    StartProgram();
    WaitForScreen(screenUserSelection);
    Press(Key::enter);
    WaitForScreen(screenLessonSelection);
}

void WaitForScreen(ScreenEnum screen, double timeoutMs) {
    if (!RunUntil([screen] { return CurrentScreen == screen; }, timeoutMs)) {
        throw std::runtime_error("screen " + std::to_string(screen) + " did not come; screen " +
                                 std::to_string(CurrentScreen) + " shows:\n" + ShownTexts());
    }
    scripted::FireTimer();
}

}  // namespace sonavo
