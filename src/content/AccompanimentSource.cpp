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

bool AttachBuffer() {
    SetUpSourceWithBuffer(SoundSources[sourceAccompaniment], SoundBuffers[accompaniment]);
    return true;
}

bool GiveUp(MessageLinesRec alert) {
    CarryAlertToNextScreen(std::move(alert));
    CurrentScreen = screenLessonSelection;
    return false;
}

}  // namespace

bool LoadAccompaniment(int lesson, int beatsPerMinute, int halfSteps) {
    const auto file = PrepareAccompaniment(lesson, beatsPerMinute, halfSteps);
    if (!file) {
        return GiveUp({"The accompaniment of this song could not be made.",
                       "Its Midi file may be damaged, or the disk full.",
                       "Use \"Load Favorite Song\" to import it again."});
    }
    LoadWaveFile(*file, SoundBuffers[accompaniment]);
    return AttachBuffer();
}

bool LoadOriginalAccompaniment(int lesson, int beatsPerMinute) {
    const auto file =
        IsFavoriteLesson(lesson) ? ReadFile(LessonFolder(lesson) / "WaveAccompaniment.wav") : std::nullopt;
    if (!file) return LoadAccompaniment(lesson, beatsPerMinute, 0);
    const auto recording = DecodeWave(*file);
    if (!std::holds_alternative<PcmRec>(recording)) {
        return GiveUp({"This song's \"WaveAccompaniment.wav\" cannot be played.",
                       "It must be a WAV file of 8 or 16 bits, mono or stereo.",
                       "Please replace it, or remove it from the folder " + LessonIds[lesson] + "."});
    }
    LoadPcm(std::get<PcmRec>(recording), SoundBuffers[accompaniment]);
    return AttachBuffer();
}

}  // namespace sonavo
