#include "content/AccompanimentSource.h"

#include "content/Accompaniment.h"
#include "content/Catalogue.h"
#include "frame/Globals.h"
#include "frame/MessageBar.h"
#include "frame/Sound.h"
#include "frame/SoundBank.h"

namespace sonavo {
namespace {

void PutOnSource(const Path& waveFile) {
    LoadWaveFile(waveFile, SoundBuffers[accompaniment]);
    SetUpSourceWithBuffer(SoundSources[sourceAccompaniment], SoundBuffers[accompaniment]);
}

}  // namespace

bool LoadAccompaniment(int lesson, int beatsPerMinute, int halfSteps) {
    if (const auto file = PrepareAccompaniment(lesson, beatsPerMinute, halfSteps)) {
        PutOnSource(*file);
        return true;
    }
    CarryAlertToNextScreen({"The accompaniment of this song could not be made.",
                            "Its MIDI file may be damaged, or the disk full.",
                            "Use \"Load Favorite Song\" to import it again."});
    CurrentScreen = screenLessonSelection;
    return false;
}

bool LoadRecordedAccompaniment(int lesson) {
    if (!IsFavoriteLesson(lesson)) return false;
    const Path recording = LessonFolder(lesson) / "WaveAccompaniment.wav";
    if (!FileSize(recording)) return false;
    PutOnSource(recording);
    return true;
}

}  // namespace sonavo
