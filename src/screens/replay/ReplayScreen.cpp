#include "screens/replay/ReplayScreen.h"

#include <algorithm>

#include "base/Rounding.h"
#include "engine/CountCurve.h"
#include "engine/CountOff.h"
#include "engine/Players.h"
#include "engine/Run.h"
#include "engine/Schedulers.h"
#include "engine/Timeline.h"
#include "frame/Capture.h"
#include "frame/ScreenDriver.h"
#include "frame/Sound.h"
#include "scoreview/Figures.h"
#include "scoreview/Score.h"
#include "screens/exercise/TakeFile.h"
#include "screens/replay/ReplayScoring.h"

// The microphone runs during a replay too, but only as its clock.

namespace sonavo {
namespace {

enum class ReplayProgressEnum {
    prepareBarCountOff,
    BarCountOff,
    ResumeReplay,  ///< The next display call starts the sounds, wherever the time line stands.
    Replay,
    Freeze,
};

constexpr int previewFrames = 5;
constexpr Rect cursorArea{490, 940, 70, 90};

ReplayProgressEnum ReplayProgress = ReplayProgressEnum::ResumeReplay;
SoundBuffer ReplayBuffer = 0;

bool CountingOff() { return ReplayProgress <= ReplayProgressEnum::BarCountOff; }

void PauseReplaySources() {
    StopSource(SoundSources[sourceVoice]);
    StopRun();
}

void Leave() {
    PauseReplaySources();
    ReleaseBuffer(ReplayBuffer);
    CurrentScreen = screenReplayOptions;
}

void Freeze() {
    if (CountingOff()) return;
    PauseReplaySources();
    ReplayProgress = ReplayProgressEnum::Freeze;
}

void PauseOrResume() {
    if (ReplayProgress != ReplayProgressEnum::Freeze) return Freeze();
    ReplayProgress = ReplayProgressEnum::ResumeReplay;
}

void SeekToCursor();

WidgetRec ReplayQuitButton =
    DefaultButton("Quit", {640, 703, 40, 60}, Leave, ClickTo("return to the lessons choice menu"));
WidgetRec ReplayPauseButton = Button("Pause", {640, 703, 15, 35}, PauseOrResume, ClickTo("start / stop replay"));
WidgetRec ReplayCursorSlider =
    Slider(cursorArea, Freeze, SeekToCursor, ClickTo("move analyze cursor to desired location"));

const FormRec Form{
    .Widgets = {&ReplayPauseButton, &ReplayQuitButton, &ReplayCursorSlider},
    .StrayKey = {"Click \"Quit\" or hit <Return>", "to select new lesson"},
    .StrayReturn = {"Click \"Quit\"", "to select new lesson"},
};

void SeekToCursor() {
    if (CountingOff()) return;
    Freeze();
    SeekReplay(Nearest(ReplayCursorSlider.OffsetX / cursorArea.Width() * TakeTickCount));
}

void DrawReplayControls() {
    DrawTitledBox("Navigation:", {465, 983, 9, 95});
    constexpr LabelRec labels[] = {{"Quit Replay .....", 470, 40}, {"Pause ...........", 470, 15}};
    DrawLabels(labels);
    DrawWidget(ReplayQuitButton);

    const bool frozen = ReplayProgress == ReplayProgressEnum::Freeze;
    ReplayPauseButton.Caption = frozen ? "Resume" : "Pause";
    if (ReplayProgress != ReplayProgressEnum::BarCountOff) DrawWidget(ReplayPauseButton);

    if (!frozen || ReplayCursorSlider.State != statePressed) {
        ReplayCursorSlider.OffsetX = Nearest(cursorArea.Width() * std::max(TickIndex, 0) / std::max(TakeTickCount, 1));
    }
    DrawWidget(ReplayCursorSlider);
}

void DrawReplayFrame() {
    DrawReplayScore(CaptureClockMs, MelodyCursor, ChordCursor);
    DrawReplayControls();
    DrawMessageBarNarrow(iconAnalyze, "Analyze your performance -> learn");
    EndFrame();
}

void RunPreview() {
    if (FrameCounter >= previewFrames) {
        BeginCountOff();
        PlayCountOffNote();
        ReplayProgress = ReplayProgressEnum::BarCountOff;
        return;
    }
    DrawScorePreview(0, 0, 0);
    DrawReplayControls();
    EndFrame();
}

void RunCountOffTick() {
    const bool over = StepCountOff();
    DrawScorePreview(0, 0, 0);
    DrawMetronome(MetronomeStep());
    DrawReplayControls();
    DrawMessageBarNarrow(iconCountOff, "Prepare for listening to the replay");
    EndFrame();
    if (!over) return;
    EndCountOff();
    ReplayProgress = ReplayProgressEnum::ResumeReplay;
}

void Resume() {
    if (ReplayIsOver()) return Leave();
    StartCaptureNow();
    CaptureClockMs = Nearest(SamplesToMs(CapturedSampleCount));
    // The take's silent first block lies before the start of the time line.
    const SoundSource source = SoundSources[sourceVoice];
    SetUpSourceWithBuffer(source, ReplayBuffer);
    if (SetSampleOffset(source, blockSamples + CapturedSampleCount)) PlaySource(source);
    StartAccompaniment();
    ScheduleReplaySounds();
    ReplayProgress = ReplayProgressEnum::Replay;
}

void RunReplayTick() {
    DiscardCaptureBlock();
    EvaluateReplayBlock();
    KeepAccompanimentInStep();
    ShowTakeWindow(TickIndex);
    ComputeCountCurve();
    DrawReplayFrame();
    if (ReplayIsOver()) Leave();
}

void ServeSoundEvent() {
    if (ReplayProgress == ReplayProgressEnum::BarCountOff) ScheduleBeatClick(CaptureClockMs, ClickCursor);
    if (ReplayProgress == ReplayProgressEnum::Replay) ScheduleReplaySounds();
}

}  // namespace

void EnterReplay() {
    LoadPcm({LoadTakeFile()}, ReplayBuffer);
    RewindReplay();
    FocusedWidget = &ReplayQuitButton;
    ReplayProgress = Options.CountOff == CountOffEnum::NoCountOff ? ReplayProgressEnum::ResumeReplay
                                                                  : ReplayProgressEnum::prepareBarCountOff;
}

void DisplayReplay() {
    if (!ServeInput(Form)) return;
    if (IsSoundEventTick()) return ServeSoundEvent();
    switch (ReplayProgress) {
        case ReplayProgressEnum::prepareBarCountOff: return RunPreview();
        case ReplayProgressEnum::BarCountOff: return RunCountOffTick();
        case ReplayProgressEnum::ResumeReplay: return Resume();
        case ReplayProgressEnum::Replay: return RunReplayTick();
        case ReplayProgressEnum::Freeze: return DrawReplayFrame();
    }
}

}  // namespace sonavo
