#include "frame/SoundBank.h"

#include "base/Paths.h"
#include "frame/SoundFileNames.h"

namespace sonavo {

void LoadSoundBankStep(int step) {
    const auto names = SoundFileNames();
    // Interleaved, so that every step has its share of the long notes and all take equally long.
    for (int sound = step; sound < soundCount; sound += soundBankSteps) {
        if (names[sound].empty()) continue;
        const auto load = names[sound].ends_with(".ogg") ? LoadOggFile : LoadWaveFile;
        load(ResourcePath(names[sound]), SoundBuffers[sound], WriterEnum::bundle);
    }
}

void PlayLoadingTune() {
    LoadOggFile(ResourcePath(loadingTuneName), SoundBuffers[accompaniment]);
    PlayBufferOnSource(SoundSources[sourceAccompaniment], SoundBuffers[accompaniment]);
}

}  // namespace sonavo
