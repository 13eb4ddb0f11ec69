#include "base/Units.h"
#include "content/Catalogue.h"
#include "frame/ScreenDriver.h"
#include "frame/Sound.h"
#include "screens/lesson/LessonPage.h"
#include "screens/lesson/LessonScreens.h"

namespace sonavo {
namespace {

constexpr int pauseBeforeRepeatMs = 20'000;

struct SampleScreenRec {
    LessonSampleRec Sample{};
    /// From entering to closing; 0 for a lesson without a sample.
    SoundBuffer SampleBuffer = 0;
    int FramesSinceStart = 0;
};

SampleScreenRec Screen;

void Close() {
    ReleaseBuffer(Screen.SampleBuffer);
    GoOnToLesson();
}

WidgetRec CloseButton = DefaultButton("Close", {130, 193, 270, 288}, Close, ClickTo("return to exercise choices"));

const FormRec Form{
    .Widgets = {&CloseButton},
    .StrayKey = {"Click \"Quit\" or hit <Return>", "to return"},
    .StrayReturn = {"Click \"Quit\" to return"},
};

void KeepSamplePlaying() {
    int& frames = Screen.FramesSinceStart;
    if (frames == 0 && Screen.SampleBuffer != 0) PlayBufferOnSource(SoundSources[sourceVoice], Screen.SampleBuffer);
    ++frames;
    if (frames * tickMs >= Screen.Sample.LengthMs + pauseBeforeRepeatMs) frames = 0;
}

}  // namespace

void ResetLessonSample() { Screen = {}; }

void EnterLessonSample() {
    KeyboardFocus.FocusedWidget = &CloseButton;
    Screen.FramesSinceStart = 0;
    Screen.Sample = DescribeLessonSample(CurrentLesson);
    const Path file = LessonFolder(CurrentLesson) / sampleFileName;
    if (Screen.Sample.Recorded || FileSize(file))
        LoadOggFile(file, Screen.SampleBuffer, LessonFilesWriter(CurrentLesson));
}

void DisplayLessonSample() {
    if (!ServeInput(Form)) return;
    KeepSamplePlaying();
    BeginFrame();
    DrawLessonPage(Screen.Sample.Lines, 310);
    DrawText("start lesson", 130, 290);
    DrawForm(Form);
    DrawMessageBar(iconInformation, "Listen to Song/Exercisesample");
    EndFrame();
}

}  // namespace sonavo
