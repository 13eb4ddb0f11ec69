/// The bar of clicks that leads into a run, a replay or a demonstration.
///
///     first call:   BeginCountOff();
///     sound events: ScheduleBeatClick(FrameClock.CaptureClockMs, Timeline.ClickCursor);
///     later calls:  bool over = StepCountOff(); draw with MetronomeStep(); if (over) EndCountOff();
#pragma once

namespace sonavo {

constexpr int metronomeSteps = 24;

/// A bar of the song in force, or what its incomplete first bar lacks, at this tempo: a quarter lasts `msPerBeat`.
double CountOffMs(double msPerBeat);

/// Rewinds the time line, starts the capture and sounds the first click.
void BeginCountOff();

/// Sounds the note that `CountOff` asks for, if any, with `AssistanceVoice`.
void PlayCountOffNote();

/// Plays the click that is due; the first click of a beat moves `Timeline.BeatInBar` on. The cursor counts quarters of
/// a beat.
void ScheduleBeatClick(int nowMs, int& cursor);

/// Waits for a block. True once the bar, or what an incomplete first bar lacks, has passed.
bool StepCountOff();

/// How far into the beat the pendulum is, from 0 to `metronomeSteps` - 1.
int MetronomeStep();

/// Silences the count-off, rewinds the time line and has the next display call made on the beat.
void EndCountOff();

}  // namespace sonavo
