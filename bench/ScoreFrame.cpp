/// One frame of the exercise's score view in the real window: a dense song with every display option on, early in a
/// five-minute take and at its end. Needs a display; `xvfb-run` gives one with software rendering.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "engine/Options.h"
#include "engine/Timeline.h"
#include "frame/FrameClock.h"
#include "platform/Drawing.h"
#include "platform/Window.h"
#include "scoreview/Score.h"
#include "support/score/ShownSong.h"

namespace sonavo {
namespace {

/// Five minutes at tempo 120.
constexpr int bars = 150;

void ShowDenseSong() {
    std::string melody = "T:Dense\nM:4/4\nL:1/16\nQ:1/4=120\nK:E\n";
    std::string chords = "M:4/4\nL:1/4\nK:E\n";
    for (int bar = 0; bar < bars; ++bar) {
        melody += "(C^DEF) LG=ABc (d_cBA) TGFED|\nw:la le li lo lu la le li lo lu la le li lo lu la\n";
        chords += "\"E\"Lz \"A\"z \"B7\"z \"C#m\"z|\n";
    }
    ShowSong(melody, chords);
}

void ScoreFrameAtSecond(benchmark::State& state) {
    [[maybe_unused]] static const bool opened = [] {
        OpenWindow("Score frame", [](const InputRec&) {});
        LoadScorePictures();
        return true;
    }();
    Options = {.Tempo = 120, .ShowPitchWithAmplitude = true};
    LabelMode = LabelModeEnum::solfege;
    ShowDenseSong();
    SingUntil(static_cast<int>(state.range(0)) * 1000, [](int timeMs) { return 80 * std::sin(timeMs / 100.0); });
    // The same place in the view each time, so that both frames hold as much of the trace.
    while (!View.Scroll.AutoScrollMotion.Accelerating) SingUntil(FrameClock.CaptureClockMs + 1);

    for (auto _ : state) {
        DrawExerciseScore(View, ScoreInForce(), FrameClock.CaptureClockMs, Timeline.MelodyCursor, Timeline.ChordCursor);
        SwapBuffers();
    }
}

// A software renderer works in threads of its own.
BENCHMARK(ScoreFrameAtSecond)->Arg(10)->Arg(290)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sonavo
