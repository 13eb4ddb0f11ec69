#include "Studio.h"

#include <cmath>
#include <numbers>

#include "base/Wave.h"

namespace sonavo::synth {
namespace {

Bytes Chunk(std::string_view id, std::string_view type, std::initializer_list<Bytes> parts) {
    ByteWriter body;
    body.Text(type);
    for (const Bytes& part : parts) body.Append(part);
    ByteWriter chunk;
    chunk.Text(id);
    chunk.Little<uint32_t>(body.Size());
    chunk.Append(body.Written());
    return chunk.Finish();
}

Bytes Chunk(std::string_view id, const ByteWriter& body) { return Chunk(id, "", {body.Written()}); }

/// The three tables of presets or of instruments.
struct TablesRec {
    ByteWriter Headers;
    ByteWriter Bags;
    ByteWriter Generators;

    void AddZones(const std::vector<Amounts>& zones) {
        Headers.Little<uint16_t>(Bags.Size() / 4);
        for (const Amounts& zone : zones) {
            Bags.Little<uint32_t>(Generators.Size() / 4);
            for (const auto& [generator, amount] : zone) {
                Generators.Little<uint16_t>(generator);
                Generators.Little<int16_t>(amount);
            }
        }
    }
};

ByteWriter SampleTable(const std::vector<SampleHeaderRec>& samples, int version) {
    ByteWriter table;
    for (const SampleHeaderRec& sample : samples) {
        if (version > 1) table.Zeros(20);
        for (const auto point : {sample.Start, sample.End, sample.LoopStart, sample.LoopEnd})
            table.Little<uint32_t>(point);
        if (version == 1) continue;
        table.Little<int32_t>(sample.Rate);
        table.Byte(sample.OriginalKey);
        table.Little<int8_t>(sample.CorrectionCents);
        table.Little<uint16_t>(sample.Link);
        table.Little<uint16_t>(sample.Type);
    }
    return table;
}

std::span<const int16_t> Between(const Points& sound, double from, double to) {
    const auto end = std::min<std::size_t>(Nearest(to * sampleRate), sound.size());
    return std::span(sound).first(end).subspan(std::min<std::size_t>(Nearest(from * sampleRate), end));
}

}  // namespace

Amounts Sine(Amounts amounts) {
    amounts.insert({{genSampleId, 0}, {genSampleModes, 1}});
    return amounts;
}

Bytes MakeBank(const std::vector<TestPresetRec>& presets, const std::vector<SampleHeaderRec>& samples, int version) {
    TablesRec outer;
    TablesRec inner;
    auto closed = presets;
    closed.push_back({.Zones = {{}}});
    for (int number = 0; TestPresetRec & preset : closed) {
        preset.PresetZone.insert({genInstrument, number++});
        outer.Headers.Zeros(20);
        outer.Headers.Little<uint16_t>(preset.Program);
        outer.Headers.Little<uint16_t>(preset.Bank);
        outer.AddZones({preset.PresetZone});
        outer.Headers.Zeros(12);
        inner.Headers.Zeros(20);
        inner.AddZones(preset.Zones);
    }
    ByteWriter sound;
    for (int i = 0; i < sampleRate; ++i) {
        sound.Little<int16_t>(Nearest(20000 * std::sin(2 * std::numbers::pi * 440 * i / sampleRate)));
    }
    ByteWriter fileVersion;
    fileVersion.Little<uint32_t>(version);
    const Bytes tables =
        Chunk("LIST", "pdta",
              {Chunk("phdr", outer.Headers), Chunk("pbag", outer.Bags), Chunk("pgen", outer.Generators),
               Chunk("inst", inner.Headers), Chunk("ibag", inner.Bags), Chunk("igen", inner.Generators),
               Chunk("shdr", SampleTable(samples, version))});
    return Chunk(
        "RIFF", "sfbk",
        {Chunk("LIST", "INFO", {Chunk("ifil", fileVersion)}), Chunk("LIST", "sdta", {Chunk("smpl", sound)}), tables});
}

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

Points StudioTest::Render(const Track& track, int division) {
    EXPECT_EQ(TryRender(track.File(division)), RenderResultEnum::done);
    return std::get<PcmRec>(DecodeWave(ReadFile(wav_).value())).Samples;
}

}  // namespace sonavo::synth
