// An import judges a perfect take of its song, five minutes at the most, while the window waits.

#include "engine/PerfectTake.h"

#include <benchmark/benchmark.h>

#include "engine/Pitch.h"
#include "support/music/TestSong.h"

namespace sonavo {
namespace {

void PerfectTakeOfFiveMinutes(benchmark::State& state) {
    SetTestSong(std::vector<TestNoteRec>(1200, {pitchA4, 8}), 120, 8);
    for (auto _ : state) JudgePerfectTake();
    state.counters["pitch hits"] = Totals.PitchHitCount;
}
BENCHMARK(PerfectTakeOfFiveMinutes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sonavo
