/// Rendering holds up the window: the median song should take no more than 1/120 of its length, in under 100 MB.
#include "synth/Synth.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <vector>

#include "support/TestFiles.h"
#include "synth/resample/Interpolator.h"
#include "synth/voice/VoiceFilter.h"

namespace sonavo {
namespace {

/// From Debian's openttd-openmsx.
constexpr const char* songFolder = "/usr/share/games/openttd/baseset/openmsx";

/// Seconds of sound for each second of processor time; 0 when the song does not render.
double TimesRealTime(const Path& song, const Path& wav) {
    const std::clock_t start = std::clock();
    if (RenderMidiFile(song, wav) != RenderResultEnum::done) return 0;
    const double spent = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    return static_cast<double>(FileSize(wav).value()) / sizeof(int16_t) / sampleRate / spent;
}

void RenderSongs(benchmark::State& state) {
    const TemporaryFolder folder;
    ConfigureSynth(BuiltResources() / soundFontName);
    std::vector<double> speeds;
    for (auto _ : state) {
        for (const Path& song : std::filesystem::directory_iterator(songFolder)) {
            if (song.extension() == ".mid") speeds.push_back(TimesRealTime(song, folder / "song.wav"));
        }
    }
    std::ranges::sort(speeds);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["songs"] = static_cast<double>(speeds.size());
    state.counters["median_times_real_time"] = speeds.at(speeds.size() / 2);
    state.counters["slowest_times_real_time"] = speeds.front();
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}
BENCHMARK(RenderSongs)->Iterations(1)->Unit(benchmark::kSecond);

void InterpolateBlock(benchmark::State& state) {
    using namespace synth;
    constexpr int length = 4 * audioBufferSize;
    const WaveRec wave{std::make_shared<Points>(length + guardPoints, 1000), length * onePoint};
    std::array<int32_t, audioBufferSize> values;
    for (auto _ : state) {
        ResampleGauss(wave, 100 * onePoint, 3001, values);
        benchmark::DoNotOptimize(values);
    }
    state.SetItemsProcessed(state.iterations() * audioBufferSize);
}
BENCHMARK(InterpolateBlock);

/// The filtered voices of a channel, in the groups that the mixer makes of them.
void FilterVoices(benchmark::State& state) {
    using namespace synth;
    const auto groupSize = static_cast<std::size_t>(state.range(0));
    std::array<std::array<int32_t, audioBufferSize>, VoiceFilter::groupSize> values;
    std::array<VoiceFilter, VoiceFilter::groupSize> filters;
    std::array<VoiceFilter*, VoiceFilter::groupSize> group;
    std::array<std::span<int32_t>, VoiceFilter::groupSize> sounds;
    for (std::size_t k = 0; k < groupSize; ++k) {
        filters[k].Tune(3000, 6);
        group[k] = &filters[k];
        sounds[k] = values[k];
        for (int i = 0; i < audioBufferSize; ++i)
            values[k][i] = (i * 7919 + 1000 * static_cast<int>(k)) % 30000 - 15000;
    }
    for (auto _ : state) {
        VoiceFilter::ProcessGroup(std::span(group).first(groupSize), std::span(sounds).first(groupSize));
        benchmark::DoNotOptimize(values);
    }
    state.SetItemsProcessed(state.iterations() * audioBufferSize * state.range(0));
}
BENCHMARK(FilterVoices)->DenseRange(1, synth::VoiceFilter::groupSize);

}  // namespace
}  // namespace sonavo
