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

int EarlyTicks = 0;

int NextEventMs() {
    return EarlyTicks < mostEarlyTicks ? std::min({NextClickEventMs, NextMelodyEventMs, NextChordEventMs}) : noEventMs;
}

int ClockMs(int samplesWaiting) { return Nearest(SamplesToMs(CapturedSampleCount + samplesWaiting)); }

int DelayToBlockOrEvent() {
    const int waiting = CaptureSamplesWaiting();
    const int toBlock = Trunc(std::ceil(SamplesToMs(blockSamples - waiting)));
    return std::min(toBlock, NextEventMs() - ClockMs(waiting));
}

int NextDelay() {
    if (!CaptureRunning) return Nearest(TickBaseTime + TickCounter++ * tickMs - ElapsedMs());
    if (!ResyncRequest) return DelayToBlockOrEvent();
    if (NextClickEventMs >= noEventMs) return 0;
    return NextClickEventMs - ResyncLatency - (ElapsedMs() - FrameStartTime);
}

/// Reads the capture clock and decides what this tick is for. False when neither an event nor a block has come yet.
bool BeginCaptureTick() {
    const int waiting = CaptureSamplesWaiting();
    CaptureClockMs = ClockMs(waiting);
    EventDrivenTick = !ResyncRequest && NextEventMs() <= CaptureClockMs;
    if (!EventDrivenTick && !ResyncRequest && waiting < blockSamples) return false;
    EarlyTicks = EventDrivenTick ? EarlyTicks + 1 : 0;
    return true;
}

void TickFrameTimer() {
    FrameStartTime = ElapsedMs();
    if (CaptureRunning && !BeginCaptureTick()) return StartTimer(1, TickFrameTimer);
    DisplayCurrentScreen();
    FrameTimerDelay = std::clamp(NextDelay(), 0, longestDelayMs);
    StartTimer(FrameTimerDelay, TickFrameTimer);
}

}  // namespace

void RestartTickGrid() {
    TickCounter = 0;
    TickBaseTime = ElapsedMs();
}

bool FrameIsLate() { return ElapsedMs() - FrameStartTime >= lateFrameMs; }

void StartFrameTimer() { StartTimer(firstDelayMs, TickFrameTimer); }

}  // namespace sonavo
