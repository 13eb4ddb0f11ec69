/// Paces the frames: by the microphone while capture runs, otherwise on a drift-free grid of the same period.
#pragma once

namespace sonavo {

/// The next sound events on the capture clock. The timer wakes for each.
constexpr int noEventMs = 1'000'000'000;

struct FrameClockRec {
    /// From `StartCapture` to `StopCapture`: the microphone's blocks pace the ticks.
    bool CaptureRunning = false;

    /// ElapsedMs() when the current tick began.
    int FrameStartTime = 0;
    /// The delay that led to the current tick; 0 when frames use up their whole period.
    int FrameTimerDelay = 0;

    /// Samples taken from the microphone in this take, counted by whoever takes them.
    int CapturedSampleCount = 0;
    /// The take's time when the tick began: the samples taken and those that wait.
    int CaptureClockMs = 0;

    int NextClickEventMs = noEventMs;
    int NextMelodyEventMs = noEventMs;
    int NextChordEventMs = noEventMs;
    /// This tick is for a due sound event, and should take no block and draw nothing.
    bool EventDrivenTick = false;

    /// Hands the beat from one time line to the next: when a tick leaves the request set, the next one comes when a
    /// clock that read ResyncLatency at this tick's start reaches NextClickEventMs.
    bool ResyncRequest = false;
    int ResyncLatency = 0;

    /// The grid: tick n is due at TickBaseTime + (n - 1) * tickMs. An origin in the past makes ticks follow at once.
    int TickCounter = 0;
    int TickBaseTime = 0;

    bool operator==(const FrameClockRec&) const = default;
};

inline FrameClockRec FrameClock;

/// Back to the state before the first frame: no capture, no events, no take, no grid.
void ResetFrameClock();

void RestartTickGrid();

/// Judging never waits for the picture: a tick that has used up its period skips its frame.
bool FrameIsLate();

void StartFrameTimer();

}  // namespace sonavo
