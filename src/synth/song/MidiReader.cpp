#include "synth/song/MidiReader.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "base/MidiFile.h"
#include "base/Rounding.h"

namespace sonavo::synth {
namespace {

ByteSpan Unwrap(ByteSpan file) {
    constexpr std::size_t macBinaryHeaderBytes = 128;
    constexpr std::size_t riffHeaderBytes = 20;
    ByteReader reader(file);
    if (reader.Peek() == 0) reader.Skip(macBinaryHeaderBytes);
    if (ByteReader(reader).Text(4) == "RIFF") reader.Skip(riffHeaderBytes);
    return reader.Take(reader.Remaining());
}

/// Time code gives frames per second and ticks per frame; its second is taken as a quarter note.
int TicksPerQuarter(int division) {
    return division >= 0 ? division : Nearest((division & 0xFF) * -(division / 256.0));
}

bool IsKnownController(int number) {
    using enum ControllerEnum;
    constexpr ControllerEnum known[] = {
        bankSelectMsb, modulationWheel,   portamentoTimeMsb, dataEntryMsb,     mainVolume,   pan,
        expression,    portamentoTimeLsb, dataEntryLsb,      sustain,          portamento,   sostenuto,
        softPedal,     harmonicContent,   brightness,        reverbEffect,     chorusEffect, celesteEffect,
        rpnIncrement,  rpnDecrement,      nrpnLsb,           nrpnMsb,          rpnLsb,       rpnMsb,
        allSoundsOff,  resetControllers,  allNotesOff,       monoMode,         polyMode,     breath,
        foot,          balance,           bankSelectLsb,     legatoFootswitch, hold2,        releaseTime,
        attackTime,    portamentoControl, tremoloEffect,     phaserEffect,
    };
    return std::ranges::count(known, static_cast<ControllerEnum>(number)) > 0;
}

std::optional<MidiEventRec> ChannelEvent(const MidiMessageRec& message) {
    const int a = message.Data1;
    const int b = message.Data2;
    if (message.StartsNote()) return MidiEventRec{.Type = evNoteOn, .A = a, .B = b};
    if (message.EndsNote()) return MidiEventRec{.Type = evNoteOff, .A = a};
    if (message.Kind() == midiProgramChange) return MidiEventRec{.Type = evProgram, .A = a};
    if (message.Kind() == midiPitchBend) return MidiEventRec{.Type = evPitchWheel, .A = b * 128 + a};
    if (message.Kind() == midiControlChange && IsKnownController(a)) {
        return MidiEventRec{.Type = evController, .A = a, .B = b};
    }
    return std::nullopt;
}

std::optional<MidiEventRec> SongEvent(const MidiMessageRec& message) {
    const ByteSpan data = message.Payload;
    if (message.IsMeta(metaTempo) && data.size() >= 3) {
        return MidiEventRec{.Type = evTempo, .A = data[0] << 16 | data[1] << 8 | data[2]};
    }
    if (message.IsMeta(metaTimeSignature) && data.size() == 4 && data[0] > 0 && data[1] <= 7) {
        return MidiEventRec{.Type = evTimeSignature, .A = data[0], .B = 1 << data[1]};
    }
    if (message.IsMeta(metaKeySignature) && data.size() == 2) {
        constexpr int mostAccidentals = 7;
        // A signed byte: sharps above zero, flats below.
        const int accidentals = data[0] > INT8_MAX ? data[0] - 256 : data[0];
        const bool valid = std::abs(accidentals) <= mostAccidentals && data[1] <= 1;
        if (valid) return MidiEventRec{.Type = evKeySignature, .A = accidentals, .B = data[1]};
    }
    return std::nullopt;
}

void ReadSmfTrack(ByteSpan track, int64_t startTick, Events& events) {
    // Data that precede every status byte pass for note-offs, which do no harm.
    MidiTrackWalker walker(track, midiNoteOff);
    int port = 0;
    while (const auto message = walker.Next()) {
        if (message->IsMeta(metaPort) && message->Payload.size() == 1) port = message->Payload[0] & 0x0F;
        auto event = message->IsChannelMessage() ? ChannelEvent(*message) : SongEvent(*message);
        if (!event) continue;
        if (std::ssize(events) == maxEventCount) return;
        event->Time = startTick + walker.Tick();
        if (event->HasChannel()) event->Channel = static_cast<uint8_t>(port * channelsPerPort + message->Channel());
        events.push_back(*event);
    }
}

}  // namespace

std::optional<TickSongRec> ReadMidiFile(ByteSpan file) {
    const auto midi = ParseMidiFile(Unwrap(file));
    if (!midi || midi->Format > midiConsecutiveTracks) return std::nullopt;
    TickSongRec song{.TicksPerQuarter = TicksPerQuarter(midi->Division)};
    if (song.TicksPerQuarter == 0) return std::nullopt;
    for (const ByteSpan track : midi->Tracks) {
        const bool followsOn = midi->Format == midiConsecutiveTracks && !song.List.empty();
        ReadSmfTrack(track, followsOn ? song.List.back().Time : 0, song.List);
        if (midi->Format == midiSingleTrack) break;
    }
    std::ranges::stable_sort(song.List, {}, &MidiEventRec::Time);
    return song;
}

}  // namespace sonavo::synth
