/// What the microphone heard, laid over the score. Each layer draws only while its display option is on.
#pragma once

namespace sonavo {

/// The sung pitch, coloured low, right or high by the verdicts of the run.
void DrawPitchTrace();

/// The same by the verdicts of the replay.
void DrawPitchTraceReplay();

/// A bar for the peak of each tick, coloured by its loudness verdict.
void DrawLoudnessCurve();

/// A mark for the onset of each note reached, coloured early, on time or late.
void DrawTimingWindows();

}  // namespace sonavo
