#include "content/Accompaniment.h"

#include <fstream>

#include "base/FatalStop.h"
#include "content/Catalogue.h"
#include "content/MidiCopy.h"
#include "synth/Synth.h"

namespace sonavo {
namespace {

constexpr int stopCannotRender = 7281;

constexpr std::string_view cacheSuffix = "_Accompaniment.wav";
constexpr std::string_view midiCopyName = "ConvAccompaniment.mid";

/// Anything shorter is the stump of a rendering.
constexpr std::uintmax_t smallestCacheFile = 5760;

bool IsUsable(const Path& cacheFile) {
    return FileSize(cacheFile).value_or(0) >= smallestCacheFile && std::ifstream(cacheFile).is_open();
}

/// Returns 0 or the number of the stop. The synthesizer gives the file its name only when it is complete.
int Render(int lesson, const MidiChangesRec& changes, const Path& cacheFile) {
    const Path folder = LessonFolder(lesson);
    const MidiCopyResultEnum copied = TransposeMidiFile(folder / accompanimentFileName, folder / midiCopyName, changes);
    if (copied != MidiCopyResultEnum::done) return static_cast<int>(copied);
    return RenderMidiFile(folder / midiCopyName, cacheFile) == RenderResultEnum::done ? 0 : stopCannotRender;
}

}  // namespace

std::string AccompanimentCacheName(int beatsPerMinute, int halfSteps) {
    using std::to_string;
    // Each digit of a negative transposition keeps the sign: -5 is "0-5", and -12 is "-1-2".
    return "A" + to_string(beatsPerMinute / 100) + to_string(beatsPerMinute % 100 / 10) +
           to_string(beatsPerMinute % 10) + "_" + to_string(halfSteps / 10) + to_string(halfSteps % 10) +
           std::string(cacheSuffix);
}

std::optional<Path> PrepareAccompaniment(int lesson, int beatsPerMinute, int halfSteps) {
    const Path cacheFile = LessonFolder(lesson) / AccompanimentCacheName(beatsPerMinute, halfSteps);
    if (IsUsable(cacheFile)) return cacheFile;
    // The score of an imported song begins where its file does, even if that is with silence.
    const MidiChangesRec changes{halfSteps, 60000.0 / beatsPerMinute, IsFavoriteLesson(lesson)};
    const int stopNumber = Render(lesson, changes, cacheFile);
    if (stopNumber == 0) return cacheFile;
    if (!IsFavoriteLesson(lesson)) FatalStop(0, stopNumber);
    return std::nullopt;
}

bool IsAccompanimentRendering(const Path& file) { return file.native().ends_with(cacheSuffix); }

}  // namespace sonavo
