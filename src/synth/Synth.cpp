#include "synth/Synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "base/FatalStop.h"
#include "base/MidiFile.h"
#include "base/Units.h"
#include "synth/output/PlayModes.h"
#include "synth/player/Playback.h"
#include "synth/song/Grooming.h"

namespace sonavo {
namespace {

using namespace synth;

constexpr int stopNoBank = 10;
constexpr int stopNotConfigured = 16;
constexpr int stopNoMidiFile = 25;

/// In bytes. A rendering plays a copy of a lesson's song, which may open with a tempo and a silent note that the song
/// lacks.
constexpr std::uintmax_t largestPlayedMidiFile = largestMidiFile + 1024;

Path SoundFontPath;

Bytes ReadSong(const Path& midiFile) {
    auto bytes = ReadFile(midiFile, largestPlayedMidiFile);
    if (!bytes) FatalStop(0, stopNoMidiFile, midiFile.native());
    return *std::move(bytes);
}

int64_t LastFrame(std::optional<double> maxSeconds) {
    return maxSeconds ? static_cast<int64_t>(std::ceil(std::max(*maxSeconds, 0.0) * sampleRate)) : songEnd;
}

}  // namespace

/// In the order in which they are made: each needs those above it.
struct MidiRendering::StateRec {
    std::ifstream BankFile;
    Events Song;
    std::optional<Instruments> Bank;
    std::optional<WavOutput> Wav;
    std::optional<SongPlayer> Player;
    /// Frames, at least 1.
    int64_t Length = 1;
};

void ConfigureSynth(const Path& soundFont) { SoundFontPath = soundFont; }

MidiRendering::MidiRendering(const Path& midiFile, const Path& wavFile, std::optional<double> maxSeconds)
    : state_(std::make_unique<StateRec>()) {
    OpenBank();
    Begin(ReadSong(midiFile), wavFile, maxSeconds);
}

MidiRendering::MidiRendering(ByteSpan midiFile, const Path& wavFile, std::optional<double> maxSeconds)
    : state_(std::make_unique<StateRec>()) {
    OpenBank();
    Begin(midiFile, wavFile, maxSeconds);
}

void MidiRendering::OpenBank() {
    if (SoundFontPath.empty()) FatalStop(0, stopNotConfigured);
    if (!OpenFileStream(SoundFontPath, state_->BankFile)) FatalStop(0, stopNoBank, SoundFontPath.native());
}

void MidiRendering::Begin(ByteSpan midiFile, const Path& wavFile, std::optional<double> maxSeconds) {
    StateRec& state = *state_;
    auto song = ReadMidiFile(midiFile);
    auto events = song ? GroomEventList(std::move(*song)) : std::nullopt;
    if (!events) {
        result_ = RenderResultEnum::badMidiFile;
        return;
    }
    auto bank = LoadSoundFontFile(state.BankFile);
    if (!bank) {
        result_ = RenderResultEnum::badBank;
        return;
    }
    state.Song = std::move(*events);
    const SettingsRec settings;
    state.Bank.emplace(state.BankFile, std::move(*bank), settings.AntiAliasing);
    state.Wav.emplace(wavFile);
    const int64_t lastFrame = LastFrame(maxSeconds);
    state.Player.emplace(state.Song, *state.Bank, settings, std::bind_front(&WavOutput::Write, &*state.Wav), lastFrame);
    state.Length = std::max<int64_t>(std::min(state.Song.empty() ? 0 : state.Song.back().Time, lastFrame), 1);
}

MidiRendering::~MidiRendering() = default;

bool MidiRendering::Step(double seconds) {
    if (result_) return true;
    StateRec& state = *state_;
    if (!state.Player->Play(static_cast<int64_t>(std::ceil(seconds * sampleRate)))) return false;
    if (state.Bank->Failed()) {
        result_ = RenderResultEnum::badBank;
    } else {
        result_ =
            !state.Player->Failed() && state.Wav->Finish() ? RenderResultEnum::done : RenderResultEnum::cannotWrite;
    }
    state.Player.reset();
    state.Wav.reset();
    return true;
}

double MidiRendering::Progress() const {
    if (result_) return 1;
    return std::min(static_cast<double>(state_->Player->FramesDone()) / static_cast<double>(state_->Length), 1.0);
}

RenderResultEnum RenderMidiFile(const Path& midiFile, const Path& wavFile, std::optional<double> maxSeconds) {
    MidiRendering rendering(midiFile, wavFile, maxSeconds);
    while (!rendering.Step(3600)) {
    }
    return *rendering.Result();
}

}  // namespace sonavo
