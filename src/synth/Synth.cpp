#include "synth/Synth.h"

#include <fstream>

#include "base/FatalStop.h"
#include "synth/output/PlayModes.h"
#include "synth/player/Playback.h"
#include "synth/song/Grooming.h"

namespace sonavo {
namespace {

using namespace synth;

constexpr int stopNoBank = 10;
constexpr int stopNotConfigured = 16;
constexpr int stopNoMidiFile = 25;

Path SoundFontPath;

std::optional<Events> LoadSong(const Path& midiFile) {
    const auto bytes = ReadFile(midiFile);
    if (!bytes) FatalStop(0, stopNoMidiFile, midiFile.native());
    auto song = ReadMidiFile(*bytes);
    return song ? GroomEventList(std::move(*song)) : std::nullopt;
}

}  // namespace

void ConfigureSynth(const Path& soundFont) { SoundFontPath = soundFont; }

RenderResultEnum RenderMidiFile(const Path& midiFile, const Path& wavFile) {
    if (SoundFontPath.empty()) FatalStop(0, stopNotConfigured);
    std::ifstream bankFile(SoundFontPath, std::ios::binary);
    if (!bankFile) FatalStop(0, stopNoBank, SoundFontPath.native());
    const auto events = LoadSong(midiFile);
    if (!events) return RenderResultEnum::badMidiFile;
    auto bank = LoadSoundFontFile(bankFile);
    if (!bank) return RenderResultEnum::badBank;

    const SettingsRec settings;
    Instruments instruments(bankFile, std::move(*bank), settings.AntiAliasing);
    WavOutput wav(wavFile);
    const bool played = PlayMidiEvents(*events, instruments, settings, std::bind_front(&WavOutput::Write, &wav));
    if (instruments.Failed()) return RenderResultEnum::badBank;
    return played && wav.Finish() ? RenderResultEnum::done : RenderResultEnum::cannotWrite;
}

}  // namespace sonavo
