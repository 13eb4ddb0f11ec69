#include "RunFixture.h"

#include "frame/Screens.h"
#include "screens/exercise/ExerciseScreen.h"
#include "screens/replay/ReplayScreen.h"

namespace sonavo {

void RunFixture::SetUp() {
    static constexpr ScreenRec screens[] = {
        {screenExercise, EnterExercise, DisplayExercise},
        {screenReplay, EnterReplay, DisplayReplay},
        {screenScoreOverview, nullptr, [] {}},
        {screenReplayOptions, nullptr, [] {}},
    };
    StartProgram();
    SetScreenTable(screens);
    CurrentScreen = screenScoreOverview;
    LoadPcm({std::vector<int16_t>(30 * sampleRate)}, SoundBuffers[accompaniment]);
    SetUpSourceWithBuffer(SoundSources[sourceAccompaniment], SoundBuffers[accompaniment]);
}

void RunFixture::StartRun() {
    RunFor(100);
    scripted::PlayedSounds.clear();
    CurrentScreen = screenExercise;
    WaitForText("Relax");
}

void RunFixture::FinishRun() { WaitForScreen(screenScoreOverview, 700'000); }

TotalCounts RunFixture::Run(SoundFunction performer) {
    scripted::RoomSound = std::move(performer);
    StartRun();
    FinishRun();
    return CurrentTotals();
}

std::vector<HeardRec> RunFixture::Heard(SourceRoleEnum role) {
    std::vector<HeardRec> heard;
    for (const scripted::PlayedSoundRec& played : scripted::PlayedSounds) {
        if (played.Source != SoundSources[role]) continue;
        const auto sound = std::ranges::find(SoundBuffers, played.Buffer) - SoundBuffers.begin();
        heard.push_back({static_cast<SoundEnum>(sound), played.TimeMs, played.Offset});
    }
    return heard;
}

std::vector<SoundEnum> RunFixture::SoundsHeard(SourceRoleEnum role) {
    std::vector<SoundEnum> sounds;
    for (const HeardRec& heard : Heard(role)) sounds.push_back(heard.Sound);
    return sounds;
}

double RunFixture::AccompanimentMs() {
    return SamplesToMs(scripted::SourcePosition(SoundSources[sourceAccompaniment]));
}

}  // namespace sonavo
