#include "base/Units.h"
#include "content/Catalogue.h"
#include "frame/ScreenDriver.h"
#include "frame/Sound.h"
#include "screens/lesson/LessonPage.h"
#include "screens/lesson/LessonScreens.h"

namespace sonavo {
namespace {

constexpr int pauseBeforeRepeatMs = 20'000;

LessonSampleRec Sample;
/// 0 for a lesson without a sample.
SoundBuffer SampleBuffer = 0;
int FramesSinceStart = 0;

void Close() {
    ReleaseBuffer(SampleBuffer);
    GoOnToLesson();
}

WidgetRec CloseButton = DefaultButton("Close", {130, 193, 270, 288}, Close, ClickTo("return to exercise choices"));

const FormRec Form{
    .Widgets = {&CloseButton},
    .StrayKey = {"Click \"Quit\" or hit <Return>", "to return"},
    .StrayReturn = {"Click \"Quit\" to return"},
};

void KeepSamplePlaying() {
    if (FramesSinceStart == 0 && SampleBuffer != 0) PlayBufferOnSource(SoundSources[sourceVoice], SampleBuffer);
    ++FramesSinceStart;
    if (FramesSinceStart * tickMs >= Sample.LengthMs + pauseBeforeRepeatMs) FramesSinceStart = 0;
}

}  // namespace

void EnterLessonSample() {
    KeyboardFocus.FocusedWidget = &CloseButton;
    FramesSinceStart = 0;
    Sample = DescribeLessonSample(CurrentLesson);
    const Path file = LessonFolder(CurrentLesson) / sampleFileName;
    if (Sample.Recorded || FileSize(file)) LoadOggFile(file, SampleBuffer);
}

void DisplayLessonSample() {
    if (!ServeInput(Form)) return;
    KeepSamplePlaying();
    BeginFrame();
    DrawLessonPage(Sample.Lines, 310);
    DrawText("start lesson", 130, 290);
    DrawForm(Form);
    DrawMessageBar(iconInformation, "Listen to Song/Exercisesample");
    EndFrame();
}

}  // namespace sonavo
