/// The waiting page of each narrated lesson, from its first tick to the first topic, in the real window: every clip
/// decoded into a buffer and every picture uploaded. Needs a display; `xvfb-run` gives one with software rendering.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "base/Paths.h"
#include "frame/Sound.h"
#include "lessons/intro/IntroLesson.h"
#include "lessons/narration/Loader.h"
#include "lessons/narration/Pictures.h"
#include "lessons/narration/Voice.h"
#include "lessons/notelength/NoteLengthLesson.h"
#include "lessons/tempo/TempoLesson.h"
#include "platform/Speakers.h"
#include "platform/Window.h"
#include "support/TestFiles.h"

namespace sonavo {
namespace {

void LoadNarratedLesson(benchmark::State& state, void (*enterLesson)()) {
    [[maybe_unused]] static const bool opened = [] {
        setenv("ALSOFT_DRIVERS", "null", 1);
        OpenWindow("Narrated lesson loading", [](const InputRec&) {});
        if (!OpenSpeakers()) std::abort();
        CreateSoundSources();
        ResourceDir = BuiltResources();
        return true;
    }();
    for (auto _ : state) {
        enterLesson();
        while (!StepLoader()) {
        }
        state.PauseTiming();
        ReleaseAllPictures();
        ReleaseClips();
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(LoadNarratedLesson, generalIntroduction, EnterGeneralIntro)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(LoadNarratedLesson, tempo, EnterTempoIntro)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(LoadNarratedLesson, noteLength, EnterNoteLengthIntro)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace sonavo
