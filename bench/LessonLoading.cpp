// A lesson whose accompaniment is cached must load in under 100 ms.

#include <benchmark/benchmark.h>

#include "base/Paths.h"
#include "content/Catalogue.h"
#include "content/LessonLoader.h"
#include "content/StandardOptions.h"
#include "content/import/FavoriteImport.h"
#include "frame/Sound.h"
#include "support/TestFiles.h"
#include "support/TestMidi.h"
#include "synth/Synth.h"

namespace sonavo {
namespace {

/// The first favourite gets a song of four minutes.
struct Installation {
    Installation() {
        LinkResources(ResourceDir = Folder.Location());
        ConfigureSynth(ResourcePath(soundFontName));
        OpenSpeakers();
        CreateSoundSources();
        const Path song = RealMidiFiles().begin()->parent_path() / "linns_basket.mid";
        if (ImportFavorite(song, firstFavoriteLesson, {})) std::abort();
    }

    TemporaryFolder Folder;
};

void LoadCachedLesson(benchmark::State& state) {
    static const Installation installation;
    ApplyStandardOptions(CurrentLesson = static_cast<int>(state.range(0)));
    LoadLesson();
    for (auto _ : state) LoadLesson();
}
BENCHMARK(LoadCachedLesson)->Arg(10)->Arg(15)->Arg(44)->Arg(firstFavoriteLesson)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sonavo
