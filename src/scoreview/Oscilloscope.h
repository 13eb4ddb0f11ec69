/// The waveform of the newest analysis window.
#pragma once

#include "engine/ScoreInForce.h"

namespace sonavo {

/// How many samples a trace shows, one to a pixel.
constexpr int scopeTraceLength = 265;

/// Where in `score.Analysis.SmoothedWindow` a trace begins: at the first rising zero crossing, so that a steady tone
/// stands still.
int FindScopeTraceStart(const ScoreRec& score);

/// The small scope at the bottom of the window, with the frequency of the newest tick, while `ShowScope` is on.
void DrawOscilloscope(const ScoreRec& score);

}  // namespace sonavo
