/// Loading the whole sound bank, which is most of the start-up's work.
#include "frame/SoundBank.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "base/Paths.h"
#include "support/TestFiles.h"

namespace sonavo {
namespace {

void LoadSoundBank(benchmark::State& state) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    if (!OpenSpeakers()) return state.SkipWithError("no sound output");
    CreateSoundSources();
    ResourceDir = BuiltResources();
    for (auto _ : state) {
        for (int step = 0; step < soundBankSteps; ++step) LoadSoundBankStep(step);
    }
}
BENCHMARK(LoadSoundBank)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace sonavo
