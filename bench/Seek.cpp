// A seek across a five-minute take must stay under 50 ms.

#include <benchmark/benchmark.h>

#include "engine/Pitch.h"
#include "engine/Take.h"
#include "screens/replay/ReplayScoring.h"
#include "support/music/TestSong.h"

namespace sonavo {
namespace {

void SeekAcrossFullTake(benchmark::State& state) {
    SetTestSong(std::vector<TestNoteRec>(4100, {pitchA4, 4}), 200, 8);
    Analysis.TickFrequency.fill(440);
    Analysis.TickPeak.fill(20000);
    Take.TakeTickCount = lastTakeTick;
    for (auto _ : state) SeekReplay(lastTakeTick);
    state.counters["pitch hits"] = Totals.PitchHitCount;
}
BENCHMARK(SeekAcrossFullTake)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sonavo
