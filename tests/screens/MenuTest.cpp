#include "screens/MenuTest.h"

#include "base/MidiFile.h"
#include "content/Catalogue.h"
#include "engine/Take.h"
#include "screens/options/OptionScreens.h"

namespace sonavo {
namespace {

Bytes FourBeatsOfMidi() {
    constexpr uint32_t quarter = 96;
    constexpr uint8_t oneSecond[] = {0x0F, 0x42, 0x40};
    ByteWriter track;
    WriteMidiMessage(track, {.Status = midiMeta, .Data1 = metaTempo, .Payload = oneSecond});
    WriteMidiMessage(track, {0, midiNoteOn, 48, 100});
    WriteMidiMessage(track, {4 * quarter, midiNoteOff, 48, 0});
    WriteMidiMessage(track, {.Status = midiMeta, .Data1 = metaEndOfTrack});
    const Bytes tracks[] = {track.Finish()};
    return EncodeMidiFile(midiSingleTrack, quarter, tracks);
}

}  // namespace

void MenuTest::SetUp() {
    const Path folder = Resource(LessonIds[songLesson]);
    const std::string header = "X:1\nT:Steps\nC:Nobody\nS:Test\nM:4/4\nL:1/4\nQ:1/4=60\nK:C\n";
    std::filesystem::remove_all(folder);
    PutFile(folder / notesFileName, header + "C D E G |]\nw:one two three four\n");
    PutFile(folder / chordsFileName, header + "\"C\"C4 |]\n");
    PutFile(folder / partsFileName, "Song\n1\n0; 3; f; 27; 39; a; 36; n.\n");
    PutFile(folder / accompanimentFileName, FourBeatsOfMidi());
    StartAtLessonList();
}

void MenuTest::ChooseLesson(int lesson) {
    while (Shows("PreviousPage")) ClickText("PreviousPage");
    for (int page = 0; page < (lesson - 1) / 8; ++page) ClickText("NextPage");
    ClickText(LessonTitles[lesson]);
}

void MenuTest::OpenSongOptions() {
    if (!ShowExerciseOptions) Click(515, 453);
    ChooseLesson(songLesson);
    WaitForScreen(screenLessonOverview);
    ClickText("Start");
    WaitForScreen(screenExerciseOptions);
}

void MenuTest::FinishRun(int pitchHits) {
    PitchHitCount = pitchHits;
    CurrentScreen = screenScoreOverview;
    RunFor(300);
}

void MenuTest::EnterNumber(int y, std::string_view keys) {
    Click(366, windowHeight - y - 9);
    for (int i = 0; i < 4; ++i) Press(Key::backspace);
    Type(keys);
}

}  // namespace sonavo
