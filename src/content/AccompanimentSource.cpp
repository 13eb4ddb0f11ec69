#include "content/AccompanimentSource.h"

#include "base/Wave.h"
#include "content/Accompaniment.h"
#include "content/Catalogue.h"
#include "frame/Globals.h"
#include "frame/MessageBar.h"
#include "frame/Sound.h"
#include "frame/SoundBank.h"

namespace sonavo {
namespace {

/// What the last loading came to; empty while its rendering goes on.
std::optional<bool> Outcome = false;

bool AttachBuffer() {
    SetUpSourceWithBuffer(SoundSources[sourceAccompaniment], SoundBuffers[accompaniment]);
    return true;
}

bool GiveUp(MessageLinesRec alert) {
    CarryAlertToNextScreen(std::move(alert));
    CurrentScreen = screenLessonSelection;
    return false;
}

std::optional<bool> LoadPrepared(AccompanimentEnum state) {
    switch (state) {
        case AccompanimentEnum::rendering: return std::nullopt;
        case AccompanimentEnum::failed:
            return GiveUp({"The accompaniment of this song could not be made.",
                           "Its Midi file may be damaged, or the disk full.",
                           "Use \"Load Favorite Song\" to import it again."});
        case AccompanimentEnum::ready: break;
    }
    LoadWaveFile(PreparedAccompaniment(), SoundBuffers[accompaniment], WriterEnum::program);
    DiscardRunRenderings();
    return AttachBuffer();
}

bool LoadRecording(int lesson, const Bytes& file) {
    const auto recording = DecodeWave(file);
    if (!std::holds_alternative<PcmRec>(recording)) {
        return GiveUp({"This song's \"WaveAccompaniment.wav\" cannot be played.",
                       "It must be a WAV file of 8 or 16 bits, mono or stereo.",
                       "Please replace it, or remove it from the folder " + LessonIds[lesson] + "."});
    }
    LoadPcm(std::get<PcmRec>(recording), SoundBuffers[accompaniment]);
    return AttachBuffer();
}

}  // namespace

void BeginLoadingAccompaniment(int lesson, int beatsPerMinute, int halfSteps) {
    Outcome = LoadPrepared(BeginAccompaniment(lesson, beatsPerMinute, halfSteps));
}

void BeginLoadingOriginalAccompaniment(int lesson, int beatsPerMinute) {
    const auto file = IsFavoriteLesson(lesson)
                          ? ReadOwnFile(LessonFolder(lesson) / "WaveAccompaniment.wav", largestWaveFile)
                          : std::nullopt;
    if (!file) return BeginLoadingAccompaniment(lesson, beatsPerMinute, 0);
    CancelAccompaniment();
    Outcome = LoadRecording(lesson, *file);
}

std::optional<bool> StepLoadingAccompaniment() {
    if (!Outcome) Outcome = LoadPrepared(StepAccompaniment());
    return Outcome;
}

bool LoadingAccompaniment() { return !Outcome; }

void CancelLoadingAccompaniment() {
    CancelAccompaniment();
    Outcome = false;
}

bool FinishLoadingAccompaniment() {
    std::optional<bool> loaded = StepLoadingAccompaniment();
    while (!loaded) loaded = StepLoadingAccompaniment();
    return *loaded;
}

bool LoadAccompaniment(int lesson, int beatsPerMinute, int halfSteps) {
    BeginLoadingAccompaniment(lesson, beatsPerMinute, halfSteps);
    return FinishLoadingAccompaniment();
}

bool LoadOriginalAccompaniment(int lesson, int beatsPerMinute) {
    BeginLoadingOriginalAccompaniment(lesson, beatsPerMinute);
    return FinishLoadingAccompaniment();
}

}  // namespace sonavo
