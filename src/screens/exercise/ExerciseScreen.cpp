#include "screens/exercise/ExerciseScreen.h"

#include <algorithm>
#include <utility>

#include "base/Rounding.h"
#include "engine/CountOff.h"
#include "engine/CountOffStage.h"
#include "engine/Judge.h"
#include "engine/Players.h"
#include "engine/Run.h"
#include "engine/Schedulers.h"
#include "engine/Song.h"
#include "engine/Timeline.h"
#include "frame/ScreenDriver.h"
#include "scoreview/Figures.h"
#include "scoreview/Score.h"
#include "screens/exercise/Assistance.h"
#include "screens/exercise/PartRepetition.h"
#include "screens/exercise/TakeFile.h"

namespace sonavo {
namespace {

enum class RunStateEnum {
    warmUp,
    countOff,  ///< The still score, then the bar of clicks.
    start,     ///< Waits for the beat on which the song begins.
    listen,
    resume,  ///< Waits for the beat on which the part is sung.
    sing,
    closePart,  ///< A part ends a little early, and one more tick belongs to it.
    closeRun,
    relax,
};

// The warm-up goes on until the frames have time to spare, but not for ever.
constexpr int fewestWarmUpFrames = 41;
constexpr int mostWarmUpFrames = 2 * fewestWarmUpFrames;
constexpr int spareFrameMs = 20;

constexpr int previewFrames = 5;

struct ExerciseRunRec {
    RunStateEnum ExerciseRunState = RunStateEnum::warmUp;
    int FramesInState = 0;
    bool NoteSkipped = false;
};

ExerciseRunRec ExerciseRun;

void GoTo(RunStateEnum state) {
    ExerciseRun.ExerciseRunState = state;
    ExerciseRun.FramesInState = 0;
}

bool Assisted() { return Options.NoteAssistance != NoteAssistEnum::noNote; }

bool Singing() {
    return ExerciseRun.ExerciseRunState >= RunStateEnum::resume &&
           ExerciseRun.ExerciseRunState <= RunStateEnum::closeRun;
}

bool SkipOffered() { return Options.WaitTillHit || Options.RepeatPartOnMiss; }

void StopExercise() {
    if (ExerciseRun.ExerciseRunState == RunStateEnum::listen) EndAssistance();
    StopRun();
    JudgeTakeEnd();
    Take.TakeTickCount = Timeline.TickIndex;
    Take.TakeSampleCount = Take.TakeWriteIndex;
    SaveTakeFile();
}

void Stop() {
    StopExercise();
    CurrentScreen = screenScoreOverview;
}

void Skip() {
    if (!SkipOffered() || !Singing()) return;
    if (Timeline.TickIndex >= 0) Analysis.TickSkipped[Timeline.TickIndex] = true;
    ExerciseRun.NoteSkipped = true;
}

WidgetRec ExerciseStopButton =
    DefaultButton("Stop", {640, 689, 40, 60}, Stop, ClickTo("finish exercise", "quit exercise"));
WidgetRec ExerciseSkipButton = Button("Skip", {640, 689, 15, 35}, Skip, ClickTo("skip current note"));

const FormRec RunningForm{
    .Widgets = {&ExerciseStopButton, &ExerciseSkipButton},
    .StrayKey = {"Click \"Quit\" or hit <Return>", "to end exercise"},
    .StrayReturn = {"Click \"Quit\"", "to end exercise"},
};
const FormRec RestingForm{.OnKey = [](Key) { return true; }};

bool Running() {
    if (ExerciseRun.ExerciseRunState == RunStateEnum::countOff) return CountOffClicking();
    return ExerciseRun.ExerciseRunState > RunStateEnum::countOff && ExerciseRun.ExerciseRunState != RunStateEnum::relax;
}

void DrawExerciseNavigationBox() {
    DrawTitledBox("Navigation:", {465, 983, 9, 62});
    SetColor(black);
    DrawText("Quit Exercise ... ", 470, 40);
    if (SkipOffered()) DrawText("Skip Note ........ ", 470, 15);
}

/// Adds the controls to the score view and shows the frame.
void FinishFrame(MessageIconEnum icon, std::string_view title) {
    if (ExerciseRun.ExerciseRunState >= RunStateEnum::countOff) DrawExerciseNavigationBox();
    DrawWidget(ExerciseStopButton);
    if (SkipOffered() && Singing()) DrawWidget(ExerciseSkipButton);
    DrawMessageBarNarrow(icon, title);
    EndFrame();
    ++ExerciseRun.FramesInState;
}

void DrawSingFrame() {
    DrawExerciseScore(View, ScoreInForce(), FrameClock.CaptureClockMs, Timeline.MelodyCursor, Timeline.ChordCursor);
    const int count = Timeline.CurrentPartLast - Timeline.CurrentPartFirst + 1;
    if (Song.ExerciseType == ExerciseTypeEnum::rhythm) {
        FinishFrame(iconClap, "Clap " + std::to_string(count) + " notes");
    } else {
        FinishFrame(iconSing, "Sing " + NoteCountText(count));
    }
}

/// A part that is listened to first must not begin to sound while the one before it is still being sung.
void ScheduleSinging() {
    ScheduleRunSounds(Assisted() || ExerciseRun.ExerciseRunState == RunStateEnum::closeRun ? PartEndMs() - 1
                                                                                           : noEventMs);
}

void BeginListening() {
    GoTo(RunStateEnum::listen);
    BeginAssistance();
}

void BeginSinging() {
    GoTo(RunStateEnum::sing);
    StartAccompaniment();
    ScheduleSinging();
}

void BeginRelaxing() {
    StopExercise();
    Timeline.CurrentNote = std::min(Timeline.CurrentNote + 1, Tables.NoteCount);
    GoTo(RunStateEnum::relax);
}

void BeginSong() {
    StartTake();
    if (Assisted()) {
        BeginListening();
    } else {
        BeginSinging();
    }
}

void DrawPreviewFrame() {
    DrawScorePreview(View, ScoreInForce(), 0, 0, 0);
    DrawWidget(ExerciseStopButton);
    EndFrame();
}

void DrawCountOffFrame() {
    DrawScorePreview(View, ScoreInForce(), 0, 0, 0);
    DrawMetronome(View, ScoreInForce(), MetronomeStep());
    FinishFrame(iconCountOff, "Synchronize with beat,imagine note");
}

void BeginCounting() {
    BeginCountOffStage({.PreviewFrames = previewFrames,
                        .DrawPreview = DrawPreviewFrame,
                        .DrawCountOff = DrawCountOffFrame,
                        .SoundsNote = true});
    GoTo(RunStateEnum::countOff);
}

void RunWarmUp() {
    const bool keepsUp = ExerciseRun.FramesInState >= fewestWarmUpFrames && FrameClock.FrameTimerDelay >= spareFrameMs;
    if (keepsUp || ExerciseRun.FramesInState >= mostWarmUpFrames) {
        return Options.CountOff == CountOffEnum::noCountOff ? BeginSong() : BeginCounting();
    }
    DrawScorePreview(View, ScoreInForce(), 0, 0, 0);
    FinishFrame(iconRelax, "Relax ");
}

void RunCountOffTick() {
    if (StepCountOffStage()) GoTo(RunStateEnum::start);
}

void RunListenTick() {
    if (Timeline.TickIndex + 1 >= lastTakeTick) return BeginRelaxing();
    PassAssistanceTick();
    if (!FrameIsLate()) {
        DrawExerciseScorePlain(View, ScoreInForce(), FrameClock.CaptureClockMs, Timeline.MelodyCursor,
                               Timeline.ChordCursor);
        DrawCatFigureMirrored(View, ScoreInForce());
        FinishFrame(iconListen, AssistanceTitle());
    }
    if (!AssistanceIsOver()) return;
    EndAssistance();
    GoTo(RunStateEnum::resume);
}

void ResumeSinging() {
    StartCaptureNow();
    FrameClock.CaptureClockMs = Nearest(SamplesToMs(FrameClock.CapturedSampleCount));
    BeginSinging();
}

void EndPart() {
    const bool passed = JudgePartEnd(std::exchange(ExerciseRun.NoteSkipped, false));
    const bool tablesFull = Options.RepeatPartOnMiss && !passed && !RepeatExercisePart(Timeline.CurrentPart);
    if (tablesFull || Tables.ExerciseParts[Timeline.CurrentPart].State == partLast) return GoTo(RunStateEnum::closeRun);
    if (Assisted()) return GoTo(RunStateEnum::closePart);
    AdvancePart();
    ScheduleSinging();
}

void RunSingTick() {
    if (!TakeTick()) return BeginRelaxing();
    // Judging never waits for the picture: a late frame is dropped.
    if (!FrameIsLate()) DrawSingFrame();

    if (ExerciseRun.ExerciseRunState == RunStateEnum::closeRun) {
        BeginRelaxing();
    } else if (ExerciseRun.ExerciseRunState == RunStateEnum::closePart) {
        AdvancePart();
        BeginListening();
    } else if (PartHasEnded()) {
        EndPart();
    }
}

void RunRelaxFrame() {
    DrawExerciseScore(View, ScoreInForce(), FrameClock.CaptureClockMs, Timeline.MelodyCursor + 1, Timeline.ChordCursor);
    FinishFrame(iconRelax, "Relax ");
    if (ExerciseRun.FramesInState >= closingFrames) CurrentScreen = screenScoreOverview;
}

void ServeSoundEvent() {
    if (ExerciseRun.ExerciseRunState == RunStateEnum::countOff) ServeCountOffClicks();
    if (ExerciseRun.ExerciseRunState == RunStateEnum::listen) ScheduleAssistance();
    if (Singing()) ScheduleSinging();
}

}  // namespace

void EnterExercise() {
    ClearSongMarks();
    RewindTimeline();
    ClearTake();
    ExerciseRun.NoteSkipped = false;
    KeyboardFocus.FocusedWidget = &ExerciseStopButton;
    GoTo(RunStateEnum::warmUp);
}

void DisplayExercise() {
    if (!ServeInput(Running() ? RunningForm : RestingForm)) return;
    if (IsSoundEventTick()) return ServeSoundEvent();
    switch (ExerciseRun.ExerciseRunState) {
        case RunStateEnum::warmUp: return RunWarmUp();
        case RunStateEnum::countOff: return RunCountOffTick();
        case RunStateEnum::start: return BeginSong();
        case RunStateEnum::listen: return RunListenTick();
        case RunStateEnum::resume: return ResumeSinging();
        case RunStateEnum::sing:
        case RunStateEnum::closePart:
        case RunStateEnum::closeRun: return RunSingTick();
        case RunStateEnum::relax: return RunRelaxFrame();
    }
}

}  // namespace sonavo
