#include "Studio.h"

#include <cmath>
#include <fstream>
#include <numbers>

#include "base/Wave.h"
#include "synth/player/Playback.h"
#include "synth/song/Grooming.h"

namespace sonavo::synth {
namespace {

std::span<const int16_t> Between(const Points& sound, double from, double to) {
    const auto end = std::min<std::size_t>(Nearest(to * sampleRate), sound.size());
    return std::span(sound).first(end).subspan(std::min<std::size_t>(Nearest(from * sampleRate), end));
}

}  // namespace

Track& Track::Wait(int ticks) {
    delta_ += ticks;
    return *this;
}

Track& Track::Raw(const Bytes& message) {
    bytes_.VariableLength(std::exchange(delta_, 0));
    bytes_.Append(message);
    return *this;
}

Track& Track::Channel(int channel) {
    channel_ = channel;
    return *this;
}

Track& Track::Send(int kind, int first, int second) {
    const uint32_t delta = std::exchange(delta_, 0);
    WriteMidiMessage(bytes_, {delta, uint8_t(kind | channel_), uint8_t(first), uint8_t(second)});
    return *this;
}

Track& Track::Rpn(int msb, int lsb, int value) {
    return Set(ControllerEnum::rpnMsb, msb).Set(ControllerEnum::rpnLsb, lsb).Set(ControllerEnum::dataEntryMsb, value);
}

Track& Track::Nrpn(int msb, int lsb, int value) {
    return Set(ControllerEnum::nrpnMsb, msb).Set(ControllerEnum::nrpnLsb, lsb).Set(ControllerEnum::dataEntryMsb, value);
}

Track Dry() {
    Track track;
    for (const int channel : {midiDrumChannel, 0}) track.Channel(channel).Set(ControllerEnum::reverbEffect, 0);
    return track;
}

double Loudness(const Points& sound, double from, double to) {
    const auto part = Between(sound, from, to);
    double energy = 0;
    for (const double value : part) energy += value * value;
    return part.empty() ? 0 : std::sqrt(energy / part.size());
}

double Pitch(const Points& sound, double from, double to) {
    const auto part = Between(sound, from, to);
    std::vector<double> rises;
    for (std::size_t i = 1; i < part.size(); ++i) {
        if (part[i - 1] < 0 && part[i] >= 0) rises.push_back(i - 1.0 * part[i] / (part[i] - part[i - 1]));
    }
    return rises.size() < 2 ? 0 : sampleRate * (rises.size() - 1) / (rises.back() - rises.front());
}

void StudioTest::UseBank(const Bytes& bank) {
    PutFile(folder_ / "bank.sf2", bank);
    ConfigureSynth(folder_ / "bank.sf2");
}

RenderResultEnum StudioTest::TryRender(const Bytes& midi) {
    PutFile(folder_ / "in.mid", midi);
    return RenderMidiFile(folder_ / "in.mid", wav_);
}

Points StudioTest::RenderLeft(const Track& track, const SettingsRec& settings) {
    std::ifstream file(folder_ / "bank.sf2", std::ios::binary);
    Instruments instruments(file, LoadSoundFontFile(file).value(), settings.AntiAliasing);
    Points left;
    const auto keepLeft = [&](std::span<const int16_t> frames) {
        for (std::size_t i = 0; i < frames.size(); i += 2) left.push_back(frames[i]);
        return true;
    };
    EXPECT_TRUE(
        PlayMidiEvents(GroomEventList(ReadMidiFile(track.File()).value()).value(), instruments, settings, keepLeft));
    return left;
}

Points StudioTest::Render(const Track& track, int division) {
    EXPECT_EQ(TryRender(track.File(division)), RenderResultEnum::done);
    return std::get<PcmRec>(DecodeWave(ReadFile(wav_, largestWaveFile).value())).Samples;
}

}  // namespace sonavo::synth
