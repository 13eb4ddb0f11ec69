#include "screens/MenuTest.h"

#include "content/Catalogue.h"
#include "content/LessonLoader.h"
#include "engine/Take.h"
#include "support/TestMidi.h"

namespace sonavo {

void MenuTest::SetUp() {
    const Path folder = Resource(LessonIds[songLesson]);
    const std::string header = "X:1\nT:Steps\nC:Nobody\nS:Test\nM:4/4\nL:1/4\nQ:1/4=60\nK:C\n";
    std::filesystem::remove_all(folder);
    PutFile(folder / notesFileName, header + "C D E G |]\nw:one two three four\n");
    PutFile(folder / chordsFileName, header + "\"C\"C4 |]\n");
    PutFile(folder / partsFileName, "Song\n1\n0; 3; f; 27; 39; a; 36; n.\n");
    PutFile(folder / accompanimentFileName, ScaleMidi());
    StartAtLessonList();
}

void MenuTest::ChooseLesson(int lesson) {
    while (Shows("PreviousPage")) ClickText("PreviousPage");
    for (int page = 0; page < (lesson - 1) / 8; ++page) ClickText("NextPage");
    ClickText(LessonTitles[lesson]);
}

void MenuTest::OpenSongOptions() {
    if (!LessonRoute.ShowExerciseOptions) Click(515, 453);
    ChooseLesson(songLesson);
    WaitForScreen(screenLessonOverview);
    ClickText("Start");
    WaitForScreen(screenExerciseOptions);
}

void MenuTest::FinishRun(int pitchHits) {
    Totals.PitchHitCount = pitchHits;
    CurrentScreen = screenScoreOverview;
    RunFor(300);
}

void MenuTest::EnterNumber(int y, std::string_view keys) {
    Click(366, windowHeight - y - 9);
    for (int i = 0; i < 4; ++i) Press(Key::backspace);
    Type(keys);
}

}  // namespace sonavo
