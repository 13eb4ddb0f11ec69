/// The take of a learner who sings, or claps, every note of the song exactly: what a song can earn at most.
#pragma once

#include "engine/Take.h"

namespace sonavo {

/// Performs the song in force into the take, and judges it as a run would, up to its end or the take's last tick. It
/// leaves song, time line, take and totals as such a run leaves them.
TotalsRec JudgePerfectTake();

/// The same a slice at a time, so that the window goes on drawing:
///
///     BeginPerfectTake();
///     each frame:   if (!StepPerfectTake(ticks)) draw PerfectTakeProgress();
void BeginPerfectTake();
/// Judges up to that many more ticks. True once the take has ended and its end is judged.
bool StepPerfectTake(int ticks);
/// From 0 to 1.
double PerfectTakeProgress();

/// A vowel, the tone with its octave, with a peak of about 1.
double VoiceSample(double frequency, double timeMs);

/// A clap with a peak of 1, that long after the hands met.
double ClapSample(double ageMs);

}  // namespace sonavo
