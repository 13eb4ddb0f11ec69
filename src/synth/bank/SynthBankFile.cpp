#include "synth/bank/SynthBankFile.h"

#include <map>
#include <string>

#include "base/Bytes.h"

namespace sonavo::synth {
namespace {

constexpr int chunkHeaderBytes = 8;
constexpr int nameBytes = 20;

struct ExtentRec {
    int64_t Offset = 0;
    int64_t Size = 0;
};

using ChunkMap = std::map<std::string, ExtentRec>;

/// Shorter than asked for when the file is.
Bytes ReadExtent(std::istream& file, ExtentRec extent) {
    Bytes bytes(static_cast<std::size_t>(extent.Size));
    file.clear();
    file.seekg(extent.Offset);
    file.read(reinterpret_cast<char*>(bytes.data()), extent.Size);
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return bytes;
}

/// The chunks that lie whole inside `area`; a list goes by its type. Only headers are read, since banks can be huge.
ChunkMap FindChunks(std::istream& file, ExtentRec area) {
    ChunkMap chunks;
    const int64_t end = area.Offset + area.Size;
    for (int64_t offset = area.Offset; offset + chunkHeaderBytes <= end;) {
        const Bytes header = ReadExtent(file, {offset, chunkHeaderBytes + 4});
        ByteReader reader(header);
        const std::string id(reader.Text(4));
        const ExtentRec body{offset + chunkHeaderBytes, reader.Little<uint32_t>()};
        offset = body.Offset + body.Size;
        if (offset > end) break;
        if (id == "LIST" && body.Size >= 4) {
            chunks[std::string(reader.Text(4))] = {body.Offset + 4, body.Size - 4};
        } else {
            chunks[id] = body;
        }
    }
    return chunks;
}

/// One value for each whole record of a chunk.
template <typename Parse>
auto ReadRecords(std::istream& file, ExtentRec chunk, std::size_t recordBytes, Parse parse) {
    const Bytes bytes = ReadExtent(file, chunk);
    std::vector<std::invoke_result_t<Parse, ByteReader>> records;
    for (ByteReader table(bytes); table.Remaining() >= recordBytes;) {
        records.push_back(parse(ByteReader(table.Take(recordBytes))));
    }
    return records;
}

/// A preset's or an instrument's record. Its bags, one to a zone, end where those of the next record begin.
struct SFHeader {
    int Program = 0;
    int Bank = 0;
    std::size_t FirstBag = 0;
};

SFHeader ParsePresetHeader(ByteReader record) {
    record.Skip(nameBytes);
    return {record.Little<uint16_t>(), record.Little<uint16_t>(), record.Little<uint16_t>()};
}

SFHeader ParseInstrumentHeader(ByteReader record) {
    record.Skip(nameBytes);
    return {.FirstBag = record.Little<uint16_t>()};
}

struct SFGenRec {
    uint16_t Number = 0;
    int16_t Amount = 0;
};

/// A zone for every bag but the closing one. Empty when the bags do not run in order through the generators.
std::optional<Zones> ReadBags(std::istream& file, ExtentRec bagChunk, ExtentRec generatorChunk) {
    const auto bags = ReadRecords(file, bagChunk, 4, [](ByteReader record) { return record.Little<uint16_t>(); });
    const auto generators = ReadRecords(file, generatorChunk, 4, [](ByteReader record) {
        return SFGenRec{record.Little<uint16_t>(), record.Little<int16_t>()};
    });
    if (bags.empty() || !std::ranges::is_sorted(bags) || bags.back() > generators.size()) return std::nullopt;
    Zones zones(bags.size() - 1);
    for (std::size_t bag = 0; bag < zones.size(); ++bag) {
        for (const auto [number, amount] : std::span(generators).subspan(bags[bag], bags[bag + 1] - bags[bag])) {
            if (number < generatorCount) zones[bag].Amounts[number] = amount;
        }
    }
    return zones;
}

/// None when the two records give no sensible stretch of bags.
Zones ZonesBetween(const SFHeader& header, const SFHeader& next, const Zones& bags) {
    if (next.FirstBag <= header.FirstBag || next.FirstBag > bags.size()) return {};
    Zones zones(bags.begin() + header.FirstBag, bags.begin() + next.FirstBag);
    const GenTableRec first = zones.front();
    if (first.Has(genInstrument) || first.Has(genSampleId)) return zones;
    zones.erase(zones.begin());
    for (GenTableRec& zone : zones) zone = WithDefaults(zone, first);
    return zones;
}

SFSampleInfo ParseSamplePoints(ByteReader& record) {
    return {record.Little<uint32_t>(), record.Little<uint32_t>(), record.Little<uint32_t>(), record.Little<uint32_t>()};
}

SFSampleInfo ParseSampleHeader(ByteReader record) {
    record.Skip(nameBytes);
    SFSampleInfo header = ParseSamplePoints(record);
    header.Rate = record.Little<int32_t>();
    header.OriginalKey = record.Byte();
    header.CorrectionCents = int{record.Little<int8_t>()};
    header.Link = record.Little<uint16_t>();
    header.Type = record.Little<uint16_t>();
    return header;
}

/// Version 1 lists the sound card's own samples first; the file's begin with the one at point 0.
std::vector<SFSampleInfo> ReadVersion1Samples(std::istream& file, ExtentRec chunk) {
    bool inRom = true;
    return ReadRecords(file, chunk, 16, [&](ByteReader record) {
        SFSampleInfo header = ParseSamplePoints(record);
        header.LoopStart += 1;
        header.LoopEnd += 2;
        inRom &= header.Start != 0;
        if (inRom) header.Type |= sampleInRom;
        return header;
    });
}

bool ReadTables(std::istream& file, ChunkMap chunks, SFInfo& bank) {
    const auto presetBags = ReadBags(file, chunks["pbag"], chunks["pgen"]);
    const auto instrumentBags = ReadBags(file, chunks["ibag"], chunks["igen"]);
    if (!presetBags || !instrumentBags) return false;

    const auto presets = ReadRecords(file, chunks["phdr"], 38, ParsePresetHeader);
    for (std::size_t i = 0; i + 1 < presets.size(); ++i) {
        const SFHeader& preset = presets[i];
        bank.Presets.push_back({preset.Program, preset.Bank, ZonesBetween(preset, presets[i + 1], *presetBags)});
    }
    const auto instruments = ReadRecords(file, chunks["inst"], 22, ParseInstrumentHeader);
    for (std::size_t i = 0; i + 1 < instruments.size(); ++i) {
        bank.Instruments.push_back(ZonesBetween(instruments[i], instruments[i + 1], *instrumentBags));
    }
    bank.Samples = bank.Version == 1 ? ReadVersion1Samples(file, chunks["shdr"])
                                     : ReadRecords(file, chunks["shdr"], 46, ParseSampleHeader);
    return !bank.Presets.empty() && !bank.Instruments.empty() && !bank.Samples.empty();
}

}  // namespace

std::optional<SFInfo> LoadSoundFontFile(std::istream& file) {
    constexpr int formHeaderBytes = 12;
    const Bytes form = ReadExtent(file, {0, formHeaderBytes});
    if (!AsText(form).starts_with("RIFF") || !AsText(form).ends_with("sfbk")) return std::nullopt;
    const int64_t fileBytes = file.seekg(0, std::ios::end).tellg();
    ChunkMap lists = FindChunks(file, {formHeaderBytes, fileBytes - formHeaderBytes});

    const Bytes version = ReadExtent(file, FindChunks(file, lists["INFO"])["ifil"]);
    const ExtentRec sound = FindChunks(file, lists["sdta"])["smpl"];
    SFInfo bank{ByteReader(version).Little<uint16_t>(), sound.Offset, sound.Size / 2};
    if (bank.SoundPoints == 0 || !ReadTables(file, FindChunks(file, lists["pdta"]), bank)) return std::nullopt;
    return bank;
}

std::optional<std::vector<int16_t>> ReadBankSound(std::istream& file, const SFInfo& bank, int64_t start,
                                                  int64_t points) {
    std::vector<int16_t> sound = DecodeSamples(ReadExtent(file, {bank.SamplePos + 2 * start, 2 * points}));
    if (std::ssize(sound) != points) return std::nullopt;
    return sound;
}

}  // namespace sonavo::synth
