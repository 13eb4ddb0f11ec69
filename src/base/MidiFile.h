/// Standard MIDI Files: their chunks, the one walker of a track's events, and the way back to bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/Bytes.h"

namespace sonavo {

/// A status byte, less its channel.
enum MidiStatusEnum : uint8_t {
    midiNoteOff = 0x80,
    midiNoteOn = 0x90,
    midiKeyPressure = 0xA0,
    midiControlChange = 0xB0,
    midiProgramChange = 0xC0,
    midiChannelPressure = 0xD0,
    midiPitchBend = 0xE0,
    midiSystemExclusive = 0xF0,
    midiEscape = 0xF7,
    midiMeta = 0xFF,
};

enum MidiMetaEnum : uint8_t {
    metaText = 0x01,
    metaCopyright = 0x02,
    metaTrackName = 0x03,
    metaInstrumentName = 0x04,
    metaLyric = 0x05,
    metaMarker = 0x06,
    metaPort = 0x21,
    metaEndOfTrack = 0x2F,
    metaTempo = 0x51,
    metaTimeSignature = 0x58,
    metaKeySignature = 0x59,
};

/// Channel 10 as musicians count.
constexpr int midiDrumChannel = 9;

enum MidiFormatEnum { midiSingleTrack, midiSimultaneousTracks, midiConsecutiveTracks };

struct MidiFileRec {
    int Format = midiSimultaneousTracks;
    /// As stored: ticks in a quarter note, or negative for time code.
    int Division = 0;
    /// The track count of the header, which a damaged file does not reach.
    int DeclaredTracks = 0;
    /// The bodies of the track chunks. They point into the file's bytes.
    std::vector<ByteSpan> Tracks;
    /// The file ended inside a chunk; a track that was cut holds what there was.
    bool Truncated = false;

    bool IsComplete() const { return !Truncated && std::ssize(Tracks) >= DeclaredTracks; }
};

/// In bytes. The bundle's songs have at most 7 kB, and MIDI files of songs are a hundred times smaller than this;
/// the import refuses a larger one as too long.
constexpr std::uintmax_t largestMidiFile = 8 << 20;

/// Empty when the bytes do not begin with a MIDI header. Chunks of other kinds are skipped.
std::optional<MidiFileRec> ParseMidiFile(ByteSpan file);

Bytes EncodeMidiFile(int format, int division, std::span<const Bytes> tracks);

struct MidiMessageRec {
    uint32_t Delta = 0;
    /// Running status is filled in.
    uint8_t Status = 0;
    /// The data bytes of a channel message; Data1 is also a meta event's type.
    uint8_t Data1 = 0;
    uint8_t Data2 = 0;
    /// The content of a meta or system-exclusive event.
    ByteSpan Payload;

    bool IsChannelMessage() const { return Status < midiSystemExclusive; }
    int Kind() const { return IsChannelMessage() ? Status & 0xF0 : Status; }
    int Channel() const { return Status & 0x0F; }
    bool IsMeta(MidiMetaEnum type) const { return Status == midiMeta && Data1 == type; }
    bool StartsNote() const { return Kind() == midiNoteOn && Data2 > 0; }
    bool EndsNote() const { return Kind() == midiNoteOff || (Kind() == midiNoteOn && Data2 == 0); }
};

class MidiTrackWalker {
public:
    /// Without a running status to begin with, a track that opens with data is damaged.
    explicit MidiTrackWalker(ByteSpan track, uint8_t runningStatus = 0)
        : reader_(track), runningStatus_(runningStatus) {}

    /// Empty after the end-of-track event (which is delivered), at the chunk's end, and at a damaged event.
    std::optional<MidiMessageRec> Next();

    /// Ticks from the track's start to the last event delivered.
    int64_t Tick() const { return tick_; }
    /// Bytes from the track's start to the end of the event just delivered.
    std::size_t Position() const { return reader_.Position(); }
    /// The walk ended at an event that was cut short or has no status.
    bool Damaged() const { return damaged_; }

private:
    bool ReadMessage(MidiMessageRec& message);

    ByteReader reader_;
    int64_t tick_ = 0;
    uint8_t runningStatus_;
    bool ended_ = false;
    bool damaged_ = false;
};

/// Appends the event with its delta time and its status byte.
void WriteMidiMessage(ByteWriter& track, const MidiMessageRec& message);

}  // namespace sonavo
