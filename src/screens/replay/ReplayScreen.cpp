#include "screens/replay/ReplayScreen.h"

#include <algorithm>

#include "base/Rounding.h"
#include "engine/CountCurve.h"
#include "engine/CountOff.h"
#include "engine/CountOffStage.h"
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
    barCountOff,   ///< The still score, then the bar of clicks.
    resumeReplay,  ///< The next display call starts the sounds, wherever the time line stands.
    replay,
    freeze,
    closing,  ///< The take is over, and its last picture stays for a while.
};

constexpr int previewFrames = 5;
constexpr Rect cursorArea{490, 940, 70, 90};

struct ReplayRec {
    ReplayProgressEnum ReplayProgress = ReplayProgressEnum::resumeReplay;
    /// The take, from entering to leaving.
    SoundBuffer ReplayBuffer = 0;
    int ClosingFrames = 0;
};

ReplayRec Replay;

bool CountingOff() { return Replay.ReplayProgress == ReplayProgressEnum::barCountOff; }

bool Closing() { return Replay.ReplayProgress == ReplayProgressEnum::closing; }

void PauseReplaySources() {
    StopSource(SoundSources[sourceVoice]);
    StopRun();
}

void Leave() {
    PauseReplaySources();
    ReleaseBuffer(Replay.ReplayBuffer);
    CurrentScreen = screenReplayOptions;
}

void Freeze() {
    if (CountingOff() || Closing()) return;
    PauseReplaySources();
    Replay.ReplayProgress = ReplayProgressEnum::freeze;
}

void PauseOrResume() {
    if (Replay.ReplayProgress != ReplayProgressEnum::freeze) return Freeze();
    Replay.ReplayProgress = ReplayProgressEnum::resumeReplay;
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
    if (CountingOff() || Closing()) return;
    Freeze();
    SeekReplay(Nearest(ReplayCursorSlider.OffsetX / cursorArea.Width() * Take.TakeTickCount));
}

void DrawReplayControls() {
    DrawTitledBox("Navigation:", {465, 983, 9, 95});
    constexpr LabelRec labels[] = {{"Quit Replay .....", 470, 40}, {"Pause ...........", 470, 15}};
    DrawLabels(labels);
    DrawWidget(ReplayQuitButton);

    const bool frozen = Replay.ReplayProgress == ReplayProgressEnum::freeze;
    ReplayPauseButton.Caption = frozen ? "Resume" : "Pause";
    if ((!CountingOff() || !CountOffClicking()) && !Closing()) DrawWidget(ReplayPauseButton);

    if (!frozen || ReplayCursorSlider.State != statePressed) {
        ReplayCursorSlider.OffsetX =
            Nearest(cursorArea.Width() * std::max(Timeline.TickIndex, 0) / std::max(Take.TakeTickCount, 1));
    }
    DrawWidget(ReplayCursorSlider);
}

void DrawReplayFrame() {
    DrawReplayScore(View, ScoreInForce(), FrameClock.CaptureClockMs, Timeline.MelodyCursor, Timeline.ChordCursor);
    DrawReplayControls();
    DrawMessageBarNarrow(iconAnalyze, "Analyze your performance -> learn");
    EndFrame();
}

void DrawPreviewFrame() {
    DrawScorePreview(View, ScoreInForce(), 0, 0, 0);
    DrawReplayControls();
    EndFrame();
}

void DrawCountOffFrame() {
    DrawScorePreview(View, ScoreInForce(), 0, 0, 0);
    DrawMetronome(View, ScoreInForce(), MetronomeStep());
    DrawReplayControls();
    DrawMessageBarNarrow(iconCountOff, "Prepare for listening to the replay");
    EndFrame();
}

void RunCountOffTick() {
    if (StepCountOffStage()) Replay.ReplayProgress = ReplayProgressEnum::resumeReplay;
}

void Resume() {
    if (ReplayIsOver()) return Leave();
    StartCaptureNow();
    FrameClock.CaptureClockMs = Nearest(SamplesToMs(FrameClock.CapturedSampleCount));
    // The take's silent first block lies before the start of the time line.
    const SoundSource source = SoundSources[sourceVoice];
    SetUpSourceWithBuffer(source, Replay.ReplayBuffer);
    if (SetSampleOffset(source, blockSamples + FrameClock.CapturedSampleCount)) PlaySource(source);
    StartAccompaniment();
    ScheduleReplaySounds();
    Replay.ReplayProgress = ReplayProgressEnum::replay;
}

/// As a run ends: the sounds stop, and the final totals stay in view.
void BeginClosing() {
    PauseReplaySources();
    Replay.ClosingFrames = 0;
    Replay.ReplayProgress = ReplayProgressEnum::closing;
}

void RunReplayTick() {
    DiscardCaptureBlock();
    EvaluateReplayBlock();
    KeepAccompanimentInStep();
    ShowTakeWindow(Timeline.TickIndex);
    ComputeCountCurve();
    DrawReplayFrame();
    if (ReplayIsOver()) BeginClosing();
}

void RunClosingFrame() {
    DrawReplayFrame();
    if (++Replay.ClosingFrames >= closingFrames) Leave();
}

void ServeSoundEvent() {
    if (CountingOff()) ServeCountOffClicks();
    if (Replay.ReplayProgress == ReplayProgressEnum::replay) ScheduleReplaySounds();
}

}  // namespace

void ResetReplay() { Replay = {}; }

void EnterReplay() {
    LoadPcm({LoadTakeFile()}, Replay.ReplayBuffer);
    RewindReplay();
    KeyboardFocus.FocusedWidget = &ReplayQuitButton;
    Replay.ReplayProgress = ReplayProgressEnum::resumeReplay;
    if (Options.CountOff == CountOffEnum::noCountOff) return;
    BeginCountOffStage({.PreviewFrames = previewFrames,
                        .DrawPreview = DrawPreviewFrame,
                        .DrawCountOff = DrawCountOffFrame,
                        .SoundsNote = true});
    Replay.ReplayProgress = ReplayProgressEnum::barCountOff;
}

void DisplayReplay() {
    if (!ServeInput(Form)) return;
    if (IsSoundEventTick()) return ServeSoundEvent();
    switch (Replay.ReplayProgress) {
        case ReplayProgressEnum::barCountOff: return RunCountOffTick();
        case ReplayProgressEnum::resumeReplay: return Resume();
        case ReplayProgressEnum::replay: return RunReplayTick();
        case ReplayProgressEnum::freeze: return DrawReplayFrame();
        case ReplayProgressEnum::closing: return RunClosingFrame();
    }
}

}  // namespace sonavo
