#include "screens/replay/ReplayScoring.h"

#include "base/Rounding.h"
#include "engine/CountCurve.h"
#include "engine/Judge.h"
#include "engine/Schedulers.h"
#include "engine/Take.h"
#include "engine/Timeline.h"
#include "frame/FrameClock.h"

namespace sonavo {

void RewindReplay() {
    ClearSongMarks();
    RewindTimeline();
    ResetJudge();
}

void EvaluateReplayBlock() {
    AdvanceTick();
    FrameClock.CapturedSampleCount += blockSamples;
    JudgeReplayTick();
    TrackOnsetPeak(Timeline.NowSample, Analysis.TickPeak[Timeline.TickIndex], Analysis.TickPeakPos[Timeline.TickIndex]);
    StartAutoScroll();
    // The parts that the run repeated stand in the song by now.
    if (PartHasEnded()) AdvancePart();
    if (ReplayIsOver()) JudgeTakeEnd();
}

bool ReplayIsOver() { return Timeline.TickIndex >= Take.TakeTickCount; }

void SeekReplay(int tick) {
    RewindReplay();
    while (Timeline.TickIndex < tick && !ReplayIsOver()) {
        FrameClock.CaptureClockMs = Nearest(SamplesToMs(FrameClock.CapturedSampleCount + blockSamples));
        PassOverSounds();
        EvaluateReplayBlock();
    }
    ShowTakeWindow(Timeline.TickIndex);
    ComputeCountCurve();
}

}  // namespace sonavo
