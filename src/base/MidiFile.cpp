#include "base/MidiFile.h"

namespace sonavo {
namespace {

constexpr uint8_t statusBit = 0x80;
constexpr uint8_t dataBits = 0x7F;
constexpr uint32_t headerBytes = 6;

int DataByteCount(const MidiMessageRec& message) {
    constexpr int timeCode = 0xF1, songPosition = 0xF2, songSelect = 0xF3;
    switch (message.Kind()) {
        case midiProgramChange:
        case midiChannelPressure:
        case midiMeta:
        case timeCode:
        case songSelect: return 1;
        case songPosition: return 2;
        default: return message.IsChannelMessage() ? 2 : 0;
    }
}

bool HasPayload(const MidiMessageRec& message) {
    return message.Status == midiMeta || message.Status == midiSystemExclusive || message.Status == midiEscape;
}

}  // namespace

std::optional<MidiFileRec> ParseMidiFile(ByteSpan file) {
    ByteReader reader(file);
    if (reader.Text(4) != "MThd") return std::nullopt;
    ByteReader header(reader.Take(reader.Big<uint32_t>()));
    MidiFileRec midi;
    midi.Format = header.Big<uint16_t>();
    midi.DeclaredTracks = header.Big<uint16_t>();
    midi.Division = header.Big<int16_t>();
    if (reader.Failed() || header.Failed()) return std::nullopt;
    const int wanted = std::max(midi.DeclaredTracks, midi.Format == midiSingleTrack ? 1 : 0);
    while (!reader.AtEnd() && std::ssize(midi.Tracks) < wanted) {
        const std::string_view id = reader.Text(4);
        const ByteSpan body = reader.Take(reader.Big<uint32_t>());
        if (id == "MTrk") midi.Tracks.push_back(body);
    }
    midi.Truncated = reader.Failed();
    return midi;
}

Bytes EncodeMidiFile(int format, int division, std::span<const Bytes> tracks) {
    ByteWriter file;
    file.Text("MThd");
    file.Big<uint32_t>(headerBytes);
    file.Big<uint16_t>(format);
    file.Big<uint16_t>(tracks.size());
    file.Big<int16_t>(static_cast<int16_t>(division));
    for (const Bytes& track : tracks) {
        file.Text("MTrk");
        file.Big<uint32_t>(track.size());
        file.Append(track);
    }
    return file.Finish();
}

std::optional<MidiMessageRec> MidiTrackWalker::Next() {
    if (ended_ || damaged_ || reader_.AtEnd()) return std::nullopt;
    MidiMessageRec message;
    damaged_ = !ReadMessage(message);
    if (damaged_) return std::nullopt;
    ended_ = message.IsMeta(metaEndOfTrack);
    tick_ += message.Delta;
    return message;
}

bool MidiTrackWalker::ReadMessage(MidiMessageRec& message) {
    message.Delta = reader_.VariableLength();
    message.Status = reader_.Peek() & statusBit ? reader_.Byte() : runningStatus_;
    if (message.Status == 0) return false;
    if (message.IsChannelMessage()) runningStatus_ = message.Status;
    const int dataBytes = DataByteCount(message);
    if (dataBytes >= 1) message.Data1 = reader_.Byte() & dataBits;
    if (dataBytes == 2) {
        // Some sequencers write a controller turned fully up as 128.
        const uint8_t value = reader_.Byte();
        message.Data2 = message.Kind() == midiControlChange ? std::min(value, dataBits) : value & dataBits;
    }
    if (HasPayload(message)) message.Payload = reader_.Take(reader_.VariableLength());
    return !reader_.Failed();
}

void WriteMidiMessage(ByteWriter& track, const MidiMessageRec& message) {
    track.VariableLength(message.Delta);
    track.Byte(message.Status);
    const int dataBytes = DataByteCount(message);
    if (dataBytes >= 1) track.Byte(message.Data1);
    if (dataBytes == 2) track.Byte(message.Data2);
    if (!HasPayload(message)) return;
    track.VariableLength(static_cast<uint32_t>(message.Payload.size()));
    track.Append(message.Payload);
}

}  // namespace sonavo
