#include "engine/Take.h"

#include <algorithm>
#include <memory>

#include "base/FatalStop.h"
#include "base/Rounding.h"
#include "engine/Judge.h"
#include "engine/Pitch.h"
#include "engine/Timeline.h"
#include "frame/Capture.h"
#include "frame/FrameClock.h"

namespace sonavo {
namespace {

/// In place: the records are too large for a temporary on the stack.
template <typename Rec>
void ResetInPlace(Rec& record) {
    std::destroy_at(&record);
    std::construct_at(&record);
}

WindowRec MeasureTakeWindow(int start, double previousPeriod) {
    const WindowRec window = MeasureWindow(std::span(Take.RecordingBuffer).subspan(start).first<windowSamples>(),
                                           Analysis.SmoothedWindow, previousPeriod);
    Analysis.PitchEventMarks = window.PitchEventMarks;
    return window;
}

/// The next window of the take's analysis, which carries its period on to the one after.
WindowRec AnalyzeTakeWindow(int start) {
    const WindowRec window = MeasureTakeWindow(start, Analysis.PreviousPeriod);
    Analysis.PreviousPeriod = window.Period;
    return window;
}

/// The take's silent first block puts the onset's sample at the centre of the window that starts there.
void AnalyzeOnset(int tick) {
    Analysis.OnsetFrequency[tick] =
        AnalyzeTakeWindow(Nearest(MsToSamples(Analysis.NoteOnsetByTick[tick]))).FrequencyOrStatus();
    Analysis.OnsetStaffPos[tick] = FrequencyToStaffPosition(Analysis.OnsetFrequency[tick]);
}

void StoreTick(int tick, const WindowRec& window) {
    Analysis.WindowLevelSum = window.Sum;
    Analysis.TickFrequency[tick] = window.FrequencyOrStatus();
    Analysis.TickStaffPos[tick] = FrequencyToStaffPosition(Analysis.TickFrequency[tick]);
    Analysis.TickTimeMs[tick] = Trunc(SamplesToMs(FrameClock.CapturedSampleCount));
    Analysis.TickPeak[tick] = window.Peak;
    Analysis.TickPeakPos[tick] = window.PeakPosition;
    Analysis.TickSpacingMs[tick] = Tables.Notes[Timeline.CurrentNote].SpacingMs;
}

}  // namespace

void ClearTake() {
    std::fill_n(Take.RecordingBuffer.begin(), windowSamples, 0);
    Take.TakeWriteIndex = blockSamples;
    ResetInPlace(Analysis);
    ResetJudge();
}

void ResetTotals() { Totals = {}; }

void ResetTake() {
    ResetInPlace(Take);
    ResetInPlace(Analysis);
    ResetJudge();
}

void CaptureTakeBlock() {
    if (Take.TakeWriteIndex + blockSamples > std::ssize(Take.RecordingBuffer))
        FatalStop(Timeline.TickIndex, stopTakeOverrun);
    ReadCaptureBlock(std::span(Take.RecordingBuffer).subspan(Take.TakeWriteIndex).first<blockSamples>());
    Take.TakeWriteIndex += blockSamples;
}

void PassCaptureBlock() {
    DiscardCaptureBlock();
    FrameClock.CapturedSampleCount += blockSamples;
}

void AnalyzeTakeBlock(HearingEnum hearing) {
    WindowRec window;
    if (hearing == HearingEnum::listening) {
        if (Timeline.TickIndex > 0 && Analysis.NoteOnsetByTick[Timeline.TickIndex - 1] != 0)
            AnalyzeOnset(Timeline.TickIndex - 1);
        window = AnalyzeTakeWindow(Take.TakeWriteIndex - windowSamples);
    }
    FrameClock.CapturedSampleCount += blockSamples;
    StoreTick(Timeline.TickIndex, window);
    JudgeTick();
    TrackOnsetPeak(Timeline.NowSample, window.Peak, window.PeakPosition);
}

// Neither the smoothed samples nor the marks depend on the period carried, so a window shown again needs none, and
// the analysis goes on as if it had not been shown.
void ShowTakeWindow(int tick) { MeasureTakeWindow(std::max(tick, 0) * blockSamples, 0); }

}  // namespace sonavo
