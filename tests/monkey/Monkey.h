/// A monkey at the window: it clicks, drags, types, sings, claps and pulls the microphone, at random but from a seed,
/// so that a failure can be played again.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace sonavo::monkey {

/// What the program holds at a moment of virtual time.
struct GaugeRec {
    double TimeMs;
    int Screen;
    int Textures;
    int Buffers;
    long HeapKb;  ///< Allocated and not freed.
    long ResidentKb;
};

struct ReportRec {
    /// One line for each action, before it is taken.
    std::function<void(const std::string& action)> Action;
    /// Whenever the lesson list is shown, and at least every ten virtual minutes.
    std::function<void(const GaugeRec& gauge)> Gauge;
};

/// Starts the program in the installation below the current folder and plays with it for that much virtual time. It
/// returns the time played once it is up; the program may also end the process itself, when the monkey finds the Exit
/// button.
double PlayWithProgram(uint64_t seed, double durationMs, const ReportRec& report);

}  // namespace sonavo::monkey
