// A tick's analysis, detection and judging must stay under 0.5 ms and allocate nothing; a reset of the take stays
// cheap.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "engine/Judge.h"
#include "engine/Pitch.h"
#include "engine/Take.h"
#include "engine/Timeline.h"
#include "support/music/Performers.h"
#include "support/music/TestSong.h"

namespace {
long Allocations = 0;
}

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++Allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace sonavo {
namespace {

/// The argument is 1 for the dearest kind of tick, which analyses a note's onset as well.
void AnalyzeTick(benchmark::State& state) {
    constexpr int ticks = 200;
    SetTestSong(std::vector<TestNoteRec>(16, {pitchA4}));
    ClearTake();
    for (int sample = 0; sample < (ticks + 1) * blockSamples; ++sample) {
        Take.RecordingBuffer[sample] = static_cast<int16_t>(20000 * VoiceSample(440, SamplesToMs(sample)));
    }
    Analysis.NoteOnsetByTick.fill(static_cast<int>(state.range(0)));
    RewindTimeline();

    long allocations = 0;
    for (auto _ : state) {
        const long before = Allocations;
        if (Timeline.TickIndex + 1 == ticks) RewindTimeline();
        AdvanceTick();
        Take.TakeWriteIndex = (Timeline.TickIndex + 2) * blockSamples;
        AnalyzeTakeBlock();
        allocations += Allocations - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(AnalyzeTick)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

/// Before each run, and at every start of the program: the take's records are put back in place, not on the stack.
void ResetTakeRecords(benchmark::State& state) {
    for (auto _ : state) state.range(0) == 0 ? ClearTake() : ResetTake();
}
BENCHMARK(ResetTakeRecords)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sonavo
