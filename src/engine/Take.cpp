#include "engine/Take.h"

#include <algorithm>

#include "base/FatalStop.h"
#include "base/Rounding.h"
#include "engine/Judge.h"
#include "engine/Pitch.h"
#include "engine/Timeline.h"
#include "frame/Capture.h"
#include "frame/FrameClock.h"

namespace sonavo {
namespace {

double PreviousPeriod = 0;

WindowRec MeasureTakeWindow(int start) {
    return MeasureWindow(std::span(RecordingBuffer).subspan(start).first<windowSamples>(), SmoothedWindow,
                         PreviousPeriod);
}

/// The take's silent first block puts the onset's sample at the centre of the window that starts there.
void AnalyzeOnset(int tick) {
    OnsetFrequency[tick] = MeasureTakeWindow(Nearest(MsToSamples(NoteOnsetByTick[tick]))).Frequency;
    OnsetStaffPos[tick] = FrequencyToStaffPosition(OnsetFrequency[tick]);
}

void StoreTick(int tick, const WindowRec& window) {
    WindowLevelSum = window.Sum;
    TickFrequency[tick] = window.Frequency;
    TickStaffPos[tick] = FrequencyToStaffPosition(window.Frequency);
    TickTimeMs[tick] = Trunc(SamplesToMs(CapturedSampleCount));
    TickPeak[tick] = window.Peak;
    TickPeakPos[tick] = window.PeakPosition;
    TickSpacingMs[tick] = Tables.Notes[CurrentNote].SpacingMs;
}

}  // namespace

void ClearTake() {
    std::fill_n(RecordingBuffer.begin(), windowSamples, 0);
    TakeWriteIndex = blockSamples;
    PreviousPeriod = WindowLevelSum = 0;
    const auto clear = [](auto&... arrays) { (arrays.fill({}), ...); };
    clear(SmoothedWindow, PitchEventMarks);
    clear(TickFrequency, TickStaffPos, TickTimeMs, TickPeak, TickPeakPos, TickSpacingMs, TickSkipped);
    clear(TickPitchVerdict, TickLoudnessVerdict, ReplayPitchVerdict, ReplayOnsetPitchVerdict);
    clear(NoteOnsetByTick, OnsetFrequency, OnsetStaffPos, OnsetPitchVerdict);
    ResetJudge();
}

void ResetTotals() { PitchHitCount = OnBeatScore = NoteOkCount = LoudnessCount = 0; }

void CaptureTakeBlock() {
    if (TakeWriteIndex + blockSamples > std::ssize(RecordingBuffer)) FatalStop(TickIndex, stopTakeOverrun);
    ReadCaptureBlock(std::span(RecordingBuffer).subspan(TakeWriteIndex).first<blockSamples>());
    TakeWriteIndex += blockSamples;
}

void PassCaptureBlock() {
    DiscardCaptureBlock();
    CapturedSampleCount += blockSamples;
}

void AnalyzeTakeBlock(HearingEnum hearing) {
    WindowRec window;
    if (hearing == HearingEnum::listening) {
        if (TickIndex > 0 && NoteOnsetByTick[TickIndex - 1] != 0) AnalyzeOnset(TickIndex - 1);
        window = MeasureTakeWindow(TakeWriteIndex - windowSamples);
    }
    CapturedSampleCount += blockSamples;
    StoreTick(TickIndex, window);
    JudgeTick();
    TrackOnsetPeak(NowSample, window.Peak, window.PeakPosition);
}

void ShowTakeWindow(int tick) { MeasureTakeWindow(std::max(tick, 0) * blockSamples); }

}  // namespace sonavo
