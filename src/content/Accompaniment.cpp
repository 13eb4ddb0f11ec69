#include "content/Accompaniment.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "base/FatalStop.h"
#include "base/Wave.h"
#include "content/Catalogue.h"
#include "content/MidiCopy.h"
#include "engine/CountOff.h"
#include "synth/Synth.h"

namespace sonavo {
namespace {

constexpr int stopCannotRender = 7281;

constexpr std::string_view cacheSuffix = "_Accompaniment.wav";
constexpr std::string_view midiCopyName = "ConvAccompaniment.mid";

/// Anything shorter is the stump of a rendering, and anything longer than `largestWaveFile` none of the program's.
constexpr std::uintmax_t smallestCacheFile = 5760;

/// As far as LoadWaveFile reads one: a rendering is 16-bit mono after its header. Only a favourite whose text
/// was changed by hand can count off for so long, and its take could never reach as far.
constexpr double longestRenderingSeconds =
    static_cast<double>(largestWaveFile - waveHeaderBytes) / (sampleRate * static_cast<double>(sizeof(int16_t)));

/// Of sound, in one frame: about 15 ms of work for a full arrangement of four parts and drums.
constexpr double sliceSeconds = 3;

/// The preparation under way, or the last one.
struct PreparationRec {
    int Lesson = 0;
    Path CacheFile;
    std::unique_ptr<MidiRendering> Rendering;
    AccompanimentEnum State = AccompanimentEnum::failed;
};

PreparationRec Preparation;

/// Where the renderings go of a lesson whose folder another account replaced by a link: the program writes nothing
/// where that leads, so they are made in a private folder of this run's, which goes once the rendering is loaded or
/// the program ends, and the accompaniment is rendered again next time.
class RunFolder {
public:
    RunFolder() = default;
    ~RunFolder() { Remove(); }

    void Remove() {
        if (!location_.empty()) RemoveEntry(location_);
        location_.clear();
    }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    /// Empty when none can be made.
    const Path& Location() {
        if (location_.empty()) {
            std::string pattern = std::filesystem::temp_directory_path() / "sonavo-XXXXXX";
            if (mkdtemp(pattern.data())) location_ = pattern;
        }
        return location_;
    }

private:
    Path location_;
};

RunFolder Renderings;

bool IsUsable(const Path& cacheFile) {
    if (EntryKind(cacheFile) != EntryKindEnum::regularFile) return false;
    const std::uintmax_t size = FileSize(cacheFile).value_or(0);
    return size >= smallestCacheFile && size <= largestWaveFile;
}

/// A lesson of the course cannot go on without its accompaniment.
AccompanimentEnum Fail(int stopNumber) {
    Preparation.Rendering.reset();
    if (!IsFavoriteLesson(Preparation.Lesson)) FatalStop(0, stopNumber);
    return Preparation.State = AccompanimentEnum::failed;
}

}  // namespace

std::string AccompanimentCacheName(int beatsPerMinute, int halfSteps) {
    using std::to_string;
    // Each digit of a negative transposition keeps the sign: -5 is "0-5", and -12 is "-1-2".
    return "A" + to_string(beatsPerMinute / 100) + to_string(beatsPerMinute % 100 / 10) +
           to_string(beatsPerMinute % 10) + "_" + to_string(halfSteps / 10) + to_string(halfSteps % 10) +
           std::string(cacheSuffix);
}

double AccompanimentSeconds(int beatsPerMinute) {
    return std::min(CountOffMs(60000.0 / beatsPerMinute) / 1000 + takeSeconds, longestRenderingSeconds);
}

AccompanimentEnum BeginAccompaniment(int lesson, int beatsPerMinute, int halfSteps) {
    const Path folder = LessonFolder(lesson);
    const bool ownFolder = EntryKind(folder) == EntryKindEnum::folder;
    const Path cacheFolder = ownFolder ? folder : Renderings.Location();
    Preparation = {.Lesson = lesson, .CacheFile = cacheFolder / AccompanimentCacheName(beatsPerMinute, halfSteps)};
    if (cacheFolder.empty()) return Fail(stopCannotRender);
    if (ownFolder && IsUsable(Preparation.CacheFile)) return Preparation.State = AccompanimentEnum::ready;
    // The score of an imported song begins where its file does, even if that is with silence.
    const MidiChangesRec changes{halfSteps, 60000.0 / beatsPerMinute, IsFavoriteLesson(lesson)};
    const Path midiCopy = cacheFolder / midiCopyName;
    const auto song = ReadFileBy(LessonFilesWriter(lesson), folder / accompanimentFileName, largestMidiFile);
    const MidiCopyRec copied = TransposeMidiFile(song, midiCopy, changes);
    if (copied.Result != MidiCopyResultEnum::done) return Fail(static_cast<int>(copied.Result));
    // The synthesizer gives the file its name only when it is complete, so a rendering cut short leaves no cache file.
    Preparation.Rendering =
        std::make_unique<MidiRendering>(copied.Copy, Preparation.CacheFile, AccompanimentSeconds(beatsPerMinute));
    Preparation.State = AccompanimentEnum::rendering;
    return StepAccompaniment();
}

AccompanimentEnum StepAccompaniment() {
    if (Preparation.State != AccompanimentEnum::rendering) return Preparation.State;
    if (!Preparation.Rendering->Step(sliceSeconds)) return AccompanimentEnum::rendering;
    if (Preparation.Rendering->Result() != RenderResultEnum::done) return Fail(stopCannotRender);
    Preparation.Rendering.reset();
    return Preparation.State = AccompanimentEnum::ready;
}

double AccompanimentProgress() {
    return Preparation.Rendering                           ? Preparation.Rendering->Progress()
           : Preparation.State == AccompanimentEnum::ready ? 1
                                                           : 0;
}

const Path& PreparedAccompaniment() { return Preparation.CacheFile; }

void CancelAccompaniment() { Preparation = {}; }

void DiscardRunRenderings() { Renderings.Remove(); }

std::optional<Path> PrepareAccompaniment(int lesson, int beatsPerMinute, int halfSteps) {
    AccompanimentEnum state = BeginAccompaniment(lesson, beatsPerMinute, halfSteps);
    while (state == AccompanimentEnum::rendering) state = StepAccompaniment();
    if (state == AccompanimentEnum::failed) return std::nullopt;
    return PreparedAccompaniment();
}

bool IsAccompanimentRendering(const Path& file) {
    return file.native().ends_with(cacheSuffix) || file.filename() == midiCopyName;
}

}  // namespace sonavo
