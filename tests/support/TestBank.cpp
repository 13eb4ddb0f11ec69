#include "support/TestBank.h"

#include <cmath>
#include <numbers>

#include "base/Rounding.h"
#include "base/Units.h"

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

ByteWriter SampleTable(const std::vector<SFSampleInfo>& samples, int version) {
    ByteWriter table;
    for (const SFSampleInfo& sample : samples) {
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

}  // namespace

Amounts Sine(Amounts amounts) {
    amounts.insert({{genSampleId, 0}, {genSampleModes, 1}});
    return amounts;
}

Bytes MakeBank(const std::vector<TestPresetRec>& presets, const std::vector<SFSampleInfo>& samples, int version) {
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

}  // namespace sonavo::synth
