#include "engine/CountOffStage.h"

#include "engine/CountOff.h"
#include "engine/Run.h"
#include "engine/Timeline.h"
#include "frame/FrameClock.h"

namespace sonavo {
namespace {

enum class StagePhaseEnum { idle, preview, clicks };

struct StageStateRec {
    CountOffStageRec Stage;
    StagePhaseEnum Phase = StagePhaseEnum::idle;
    int FramesInPhase = 0;
};

StageStateRec StageState;

void Draw(void (*picture)()) {
    if (picture) picture();
}

void BeginClicks() {
    BeginCountOff();
    if (StageState.Stage.SoundsNote) PlayCountOffNote();
    StageState.Phase = StagePhaseEnum::clicks;
}

void ShowPreview() {
    Draw(StageState.Stage.DrawPreview);
    ++StageState.FramesInPhase;
}

bool Click() {
    const bool over = StepCountOff();
    if (!FrameIsLate()) Draw(StageState.Stage.DrawCountOff);
    if (!over) return false;
    EndCountOff();
    StageState = {};
    return true;
}

}  // namespace

void ResetCountOffStage() { StageState = {}; }

void BeginCountOffStage(const CountOffStageRec& stage) {
    StageState = {.Stage = stage, .Phase = StagePhaseEnum::preview};
}

bool StepCountOffStage() {
    switch (StageState.Phase) {
        case StagePhaseEnum::idle: return false;
        case StagePhaseEnum::preview:
            if (StageState.FramesInPhase >= StageState.Stage.PreviewFrames) {
                BeginClicks();
            } else {
                ShowPreview();
            }
            return false;
        case StagePhaseEnum::clicks: return Click();
    }
    return false;
}

void ServeCountOffClicks() {
    if (CountOffClicking()) ScheduleBeatClick(FrameClock.CaptureClockMs, Timeline.ClickCursor);
}

bool CountOffClicking() { return StageState.Phase == StagePhaseEnum::clicks; }

}  // namespace sonavo
