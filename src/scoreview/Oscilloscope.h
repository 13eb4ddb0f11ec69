/// The waveform of the newest analysis window.
#pragma once

namespace sonavo {

/// How many samples a trace shows, one to a pixel.
constexpr int scopeTraceLength = 265;

/// Where in `Analysis.SmoothedWindow` a trace begins: at the first rising zero crossing, so that a steady tone stands
/// still.
int FindScopeTraceStart();

/// The small scope at the bottom of the window, with the frequency of the newest tick, while `ShowScope` is on.
void DrawOscilloscope();

}  // namespace sonavo
