/// Paces the frames: by the microphone while capture runs, otherwise on a drift-free grid of the same period.
#pragma once

namespace sonavo {

/// ElapsedMs() when the current tick began.
inline int FrameStartTime = 0;
/// The delay that led to the current tick; 0 when frames use up their whole period.
inline int FrameTimerDelay = 0;

/// Samples taken from the microphone in this take, counted by whoever takes them.
inline int CapturedSampleCount = 0;
/// The take's time when the tick began: the samples taken and those that wait.
inline int CaptureClockMs = 0;

/// The next sound events on the capture clock. The timer wakes for each.
constexpr int noEventMs = 1'000'000'000;
inline int NextClickEventMs = noEventMs;
inline int NextMelodyEventMs = noEventMs;
inline int NextChordEventMs = noEventMs;
/// This tick is for a due sound event, and should take no block and draw nothing.
inline bool EventDrivenTick = false;

/// Hands the beat from one time line to the next: when a tick leaves the request set, the next one comes when a clock
/// that read ResyncLatency at this tick's start reaches NextClickEventMs.
inline bool ResyncRequest = false;
inline int ResyncLatency = 0;

/// The grid: tick n is due at TickBaseTime + (n - 1) * tickMs. An origin in the past makes ticks follow at once.
inline int TickCounter = 0;
inline int TickBaseTime = 0;
void RestartTickGrid();

/// Judging never waits for the picture: a tick that has used up its period skips its frame.
bool FrameIsLate();

void StartFrameTimer();

}  // namespace sonavo
