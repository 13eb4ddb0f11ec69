/// The steps that every screen takes to move through a song in time with the microphone.
///
///     first call:   StartTake(); ScheduleRunSounds();
///     sound events: ScheduleRunSounds();
///     later calls:  TakeTick(); draw unless FrameIsLate(); if (PartHasEnded() && !AdvancePart()) finish;
///     at the end:   StopRun();
#pragma once

#include "engine/Take.h"
#include "frame/FrameClock.h"

namespace sonavo {

/// The frame clock woke early for a click, a note or a chord: this display call only runs the schedulers.
bool IsSoundEventTick();

/// Starts the capture, or drops what it has gathered, so that the next block begins now.
void StartCaptureNow();

/// Rewinds the time line, empties the take and starts capturing into it.
void StartTake();

/// Advances, captures, analyses and judges one tick, and keeps the count curve and the scroll up with it. False when
/// the take is full with it; from then on it does nothing.
bool TakeTick(HearingEnum hearing = HearingEnum::listening);

/// Has the next display call made when the capture clock reaches that time. To be called before the time line is
/// rewound, so that the new one takes over the beat of the old.
void HandOverAt(int timeMs);

/// Silences the sources, stops the capture and puts the frame clock back on its own grid.
void StopRun();

/// After its last tick a run, and a replay of it, keep their last picture for so many frames, about two seconds, so
/// that the learner can read the final totals before the next screen comes.
constexpr int closingFrames = 40;

}  // namespace sonavo
