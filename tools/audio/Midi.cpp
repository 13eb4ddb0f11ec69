#include "audio/Midi.h"

#include <map>

#include "base/MidiFile.h"

namespace sonavo::tools {
namespace {

constexpr int volumeController = 7;
constexpr int fullVolume = 127;

MidiMessageRec ChannelMessage(MidiStatusEnum kind, int channel, int data1, int data2 = 0) {
    return {.Status = static_cast<uint8_t>(kind | channel),
            .Data1 = static_cast<uint8_t>(data1),
            .Data2 = static_cast<uint8_t>(data2)};
}

void WriteTempo(ByteWriter& track, int beatsPerMinute) {
    ByteWriter microseconds;
    microseconds.Big<uint32_t>(60'000'000 / beatsPerMinute);
    WriteMidiMessage(track,
                     {.Status = midiMeta, .Data1 = metaTempo, .Payload = ByteSpan(microseconds.Written()).last(3)});
}

}  // namespace

Bytes EncodeNotes(std::span<const MidiNoteRec> notes, std::span<const int> programs, int beatsPerMinute) {
    // Within a tick the order is that of insertion, so a key is released before it is struck again.
    std::multimap<int, MidiMessageRec> messages;
    for (int channel = 0; channel < std::ssize(programs); ++channel) {
        messages.emplace(0, ChannelMessage(midiProgramChange, channel, programs[channel]));
        messages.emplace(0, ChannelMessage(midiControlChange, channel, volumeController, fullVolume));
    }
    messages.emplace(0, ChannelMessage(midiControlChange, midiDrumChannel, volumeController, fullVolume));
    for (const MidiNoteRec& note : notes) {
        messages.emplace(note.EndTick, ChannelMessage(midiNoteOff, note.Channel, note.Key));
    }
    for (const MidiNoteRec& note : notes) {
        messages.emplace(note.StartTick, ChannelMessage(midiNoteOn, note.Channel, note.Key, note.Velocity));
    }

    ByteWriter track;
    WriteTempo(track, beatsPerMinute);
    int previousTick = 0;
    for (auto& [tick, message] : messages) {
        message.Delta = tick - previousTick;
        WriteMidiMessage(track, message);
        previousTick = tick;
    }
    WriteMidiMessage(track, {.Status = midiMeta, .Data1 = metaEndOfTrack});
    return EncodeMidiFile(midiSingleTrack, midiTicksPerQuarter, {&track.Written(), 1});
}

}  // namespace sonavo::tools
