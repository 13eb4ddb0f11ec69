#include "content/MidiCopy.h"

#include <algorithm>
#include <array>

#include "base/Rounding.h"

namespace sonavo {
namespace {

constexpr int octave = 12;
constexpr int highestNote = 127;

using TempoBytes = std::array<uint8_t, 3>;

TempoBytes EncodeTempo(double msPerBeat) {
    const int microseconds = std::clamp(Trunc(msPerBeat * 1000 + 0.5), 1, 0xFFFFFF);
    return {static_cast<uint8_t>(microseconds >> 16), static_cast<uint8_t>(microseconds >> 8),
            static_cast<uint8_t>(microseconds)};
}

uint8_t TransposeNote(int note, int halfSteps) {
    note += halfSteps;
    if (note > highestNote) note -= octave;
    if (note < 0) note += octave;
    return static_cast<uint8_t>(note);
}

/// The signature counts sharps, and flats as negative; a half step up is seven fifths further on.
uint8_t TransposeKeySignature(uint8_t signature, int halfSteps) {
    const int sharps = FloorMod(static_cast<int8_t>(signature) + 7 * halfSteps, octave);
    return static_cast<uint8_t>(sharps > 6 ? sharps - octave : sharps);
}

bool SetsTempo(const MidiMessageRec& message) {
    return message.IsMeta(metaTempo) && message.Payload.size() >= TempoBytes().size();
}

/// The events are changed where they stand, so that all else stays byte for byte. What follows the last one is dropped.
Bytes CopyMidiTrackEvents(ByteSpan track, const MidiChangesRec& changes) {
    Bytes copy(track.begin(), track.end());
    auto eventEnd = copy.begin();
    MidiTrackWalker walker(track);
    while (const auto message = walker.Next()) {
        eventEnd = copy.begin() + static_cast<std::ptrdiff_t>(walker.Position());
        const auto payload = eventEnd - std::ssize(message->Payload);
        if (message->StartsNote() || message->EndsNote()) {
            if (message->Channel() != midiDrumChannel) eventEnd[-2] = TransposeNote(message->Data1, changes.HalfSteps);
        } else if (SetsTempo(*message)) {
            std::ranges::copy(EncodeTempo(changes.MsPerBeat), payload);
        } else if (message->IsMeta(metaKeySignature) && payload != eventEnd && changes.HalfSteps != 0) {
            *payload = TransposeKeySignature(*payload, changes.HalfSteps);
        }
    }
    copy.erase(eventEnd, copy.end());
    return copy;
}

template <typename Predicate>
bool OpensWith(const MidiFileRec& midi, Predicate isWanted) {
    for (const ByteSpan track : midi.Tracks) {
        MidiTrackWalker walker(track);
        for (auto message = walker.Next(); message && walker.Tick() == 0; message = walker.Next()) {
            if (isWanted(*message)) return true;
        }
        if (midi.Format != midiSimultaneousTracks) break;
    }
    return false;
}

Bytes MissingOpeningEvents(const MidiFileRec& midi, const MidiChangesRec& changes) {
    ByteWriter events;
    if (!OpensWith(midi, SetsTempo)) {
        const TempoBytes tempo = EncodeTempo(changes.MsPerBeat);
        WriteMidiMessage(events, {.Status = midiMeta, .Data1 = metaTempo, .Payload = tempo});
    }
    const auto startsNote = [](const MidiMessageRec& message) { return message.StartsNote(); };
    if (changes.KeepLeadingSilence && !OpensWith(midi, startsNote)) {
        // No drum lies on key 0.
        WriteMidiMessage(events, {.Status = midiNoteOn | midiDrumChannel, .Data1 = 0, .Data2 = 1, .Payload = {}});
        WriteMidiMessage(events, {.Status = midiNoteOff | midiDrumChannel, .Data1 = 0, .Data2 = 0, .Payload = {}});
    }
    return events.Finish();
}

bool HasStandardHeaderLength(ByteSpan file) {
    ByteReader reader(file);
    reader.Skip(4);
    return reader.Big<uint32_t>() == 6;
}

}  // namespace

Bytes TransposeMidi(const MidiFileRec& midi, const MidiChangesRec& changes) {
    std::vector<Bytes> tracks;
    for (const ByteSpan track : midi.Tracks) tracks.push_back(CopyMidiTrackEvents(track, changes));
    if (!tracks.empty()) {
        const Bytes opening = MissingOpeningEvents(midi, changes);
        tracks[0].insert(tracks[0].begin(), opening.begin(), opening.end());
    }
    return EncodeMidiFile(midi.Format, midi.Division, tracks);
}

MidiCopyResultEnum TransposeMidiFile(const Path& inPath, const Path& outPath, const MidiChangesRec& changes) {
    using enum MidiCopyResultEnum;
    const auto file = ReadFile(inPath, largestMidiFile);
    if (!file) return cannotOpen;
    const auto midi = ParseMidiFile(*file);
    if (!midi) return HasStandardHeaderLength(*file) ? wrongHeaderId : wrongHeaderLength;
    if (!midi->IsComplete()) return missingTrack;
    return ReplaceFile(outPath, TransposeMidi(*midi, changes)) == WriteResultEnum::done ? done : cannotCreate;
}

}  // namespace sonavo
