#include "frame/Sound.h"

#include "base/FatalStop.h"
#include "base/Ogg.h"

namespace sonavo {
namespace {

constexpr int stopNoSource = 4001;
constexpr int stopCannotOpenWave = 4004;
/// Plus the WaveFaultEnum value.
constexpr int stopBadWave = 4005;
constexpr int stopCannotFillWave = 4022;
constexpr int stopBadOgg = 4029;
constexpr int stopCannotFill = 4030;
constexpr int stopCannotDelete = 4031;
constexpr int stopCannotSetUp = 4048;
constexpr int stopCannotDetach = 4057;
constexpr int stopCannotAttach = 4058;
constexpr int stopCannotSetGain = 4059;
constexpr int stopCannotPlay = 4060;

void Detach(SoundBuffer buffer) {
    for (const SoundSource source : SoundSources) {
        if (AttachedBuffer(source) != buffer) continue;
        StopSource(source);
        if (!AttachBuffer(source, 0)) FatalStop(0, stopCannotDetach);
    }
}

void Fill(const PcmRec& sound, SoundBuffer& buffer, int stopNumber) {
    if (buffer == 0) {
        buffer = CreateBuffer();
    } else {
        Detach(buffer);
    }
    if (!FillBuffer(buffer, sound)) FatalStop(0, stopNumber);
}

}  // namespace

void CreateSoundSources() {
    for (SoundSource& source : SoundSources) {
        source = CreateSource();
        if (source == 0) FatalStop(0, stopNoSource);
    }
}

void LoadPcm(const PcmRec& sound, SoundBuffer& buffer) { Fill(sound, buffer, stopCannotFill); }

void LoadWaveFile(const Path& path, SoundBuffer& buffer, WriterEnum writer) {
    const auto file = ReadFileBy(writer, path, largestWaveFile);
    if (!file) FatalStop(0, stopCannotOpenWave, path.native());
    const auto decoded = DecodeWave(*file);
    if (const auto* fault = std::get_if<WaveFaultEnum>(&decoded)) {
        FatalStop(0, stopBadWave + static_cast<int>(*fault), path.native());
    }
    Fill(std::get<PcmRec>(decoded), buffer, stopCannotFillWave);
}

PcmRec ReadOggFile(const Path& path, WriterEnum writer) {
    const auto file = ReadFileBy(writer, path, largestOggClip);
    auto sound = file ? DecodeOgg(*file) : std::nullopt;
    if (!sound) FatalStop(0, stopBadOgg, path.native());
    return std::move(*sound);
}

void LoadOggFile(const Path& path, SoundBuffer& buffer, WriterEnum writer) {
    LoadPcm(ReadOggFile(path, writer), buffer);
}

void ReleaseBuffer(SoundBuffer& buffer) {
    if (buffer == 0) return;
    Detach(buffer);
    if (!DeleteBuffer(buffer)) FatalStop(0, stopCannotDelete);
    buffer = 0;
}

void SetUpSourceWithBuffer(SoundSource source, SoundBuffer buffer) {
    StopSource(source);
    if (!AttachBuffer(source, buffer) || !SetSourceGain(source, 1)) FatalStop(0, stopCannotSetUp);
}

void PlayBufferOnSource(SoundSource source, SoundBuffer buffer, double gain) {
    StopSource(source);
    if (!AttachBuffer(source, buffer)) FatalStop(0, stopCannotAttach);
    if (!SetSourceGain(source, gain)) FatalStop(0, stopCannotSetGain);
    if (!PlaySource(source)) FatalStop(0, stopCannotPlay);
}

}  // namespace sonavo
