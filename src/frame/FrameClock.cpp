#include "frame/FrameClock.h"

#include <algorithm>
#include <cmath>

#include "base/Rounding.h"
#include "frame/Capture.h"
#include "frame/Screens.h"
#include "platform/Window.h"

namespace sonavo {
namespace {

constexpr int firstDelayMs = 46;
constexpr int longestDelayMs = 464;
constexpr int lateFrameMs = 47;
/// An event that no scheduler serves must not keep the blocks waiting.
constexpr int mostEarlyTicks = 3;

struct EarlyTicksRec {
    int EarlyTicks = 0;  ///< Ticks in a row that came for an event rather than a block.
};

EarlyTicksRec Early;

int NextEventMs() {
    return Early.EarlyTicks < mostEarlyTicks
               ? std::min({FrameClock.NextClickEventMs, FrameClock.NextMelodyEventMs, FrameClock.NextChordEventMs})
               : noEventMs;
}

int ClockMs(int samplesWaiting) { return Nearest(SamplesToMs(FrameClock.CapturedSampleCount + samplesWaiting)); }

int DelayToBlockOrEvent() {
    const int waiting = CaptureSamplesWaiting();
    const int toBlock = Trunc(std::ceil(SamplesToMs(blockSamples - waiting)));
    return std::min(toBlock, NextEventMs() - ClockMs(waiting));
}

int NextDelay() {
    if (!FrameClock.CaptureRunning)
        return Nearest(FrameClock.TickBaseTime + FrameClock.TickCounter++ * tickMs - ElapsedMs());
    if (!FrameClock.ResyncRequest) return DelayToBlockOrEvent();
    if (FrameClock.NextClickEventMs >= noEventMs) return 0;
    return FrameClock.NextClickEventMs - FrameClock.ResyncLatency - (ElapsedMs() - FrameClock.FrameStartTime);
}

/// Reads the capture clock and decides what this tick is for. False when neither an event nor a block has come yet.
bool BeginCaptureTick() {
    const int waiting = CaptureSamplesWaiting();
    FrameClock.CaptureClockMs = ClockMs(waiting);
    FrameClock.EventDrivenTick = !FrameClock.ResyncRequest && NextEventMs() <= FrameClock.CaptureClockMs;
    if (!FrameClock.EventDrivenTick && !FrameClock.ResyncRequest && waiting < blockSamples) return false;
    Early.EarlyTicks = FrameClock.EventDrivenTick ? Early.EarlyTicks + 1 : 0;
    return true;
}

void TickFrameTimer() {
    FrameClock.FrameStartTime = ElapsedMs();
    if (FrameClock.CaptureRunning && !BeginCaptureTick()) return StartTimer(1, TickFrameTimer);
    DisplayCurrentScreen();
    FrameClock.FrameTimerDelay = std::clamp(NextDelay(), 0, longestDelayMs);
    StartTimer(FrameClock.FrameTimerDelay, TickFrameTimer);
}

}  // namespace

void ResetFrameClock() {
    FrameClock = {};
    Early = {};
}

void RestartTickGrid() {
    FrameClock.TickCounter = 0;
    FrameClock.TickBaseTime = ElapsedMs();
}

bool FrameIsLate() { return ElapsedMs() - FrameClock.FrameStartTime >= lateFrameMs; }

void StartFrameTimer() { StartTimer(firstDelayMs, TickFrameTimer); }

}  // namespace sonavo
