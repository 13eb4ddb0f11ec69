#include "engine/Run.h"

#include "engine/CountCurve.h"
#include "engine/Judge.h"
#include "engine/Players.h"
#include "engine/Schedulers.h"
#include "engine/Timeline.h"
#include "frame/Capture.h"

namespace sonavo {

bool IsSoundEventTick() { return FrameClock.EventDrivenTick && !FrameClock.ResyncRequest; }

void StartCaptureNow() {
    FrameClock.ResyncRequest = false;
    if (!FrameClock.CaptureRunning) {
        StartCapture();
        // A device takes a moment to get going, during which its clock stands still.
        DiscardCaptureBlock();
    }
    DiscardWaitingSamples();
}

void StartTake() {
    RewindTimeline();
    ClearTake();
    StartCaptureNow();
}

bool TakeTick(HearingEnum hearing) {
    if (Timeline.TickIndex >= lastTakeTick) return false;
    const bool roomLeft = AdvanceTick();
    CaptureTakeBlock();
    AnalyzeTakeBlock(hearing);
    KeepAccompanimentInStep();
    ComputeCountCurve();
    StartAutoScroll();
    return roomLeft;
}

void HandOverAt(int timeMs) {
    FrameClock.NextClickEventMs = timeMs;
    FrameClock.ResyncLatency = FrameClock.CaptureClockMs;
    FrameClock.ResyncRequest = true;
}

void StopRun() {
    SilenceSources();
    CancelSoundEvents();
    StopCapture();
}

}  // namespace sonavo
