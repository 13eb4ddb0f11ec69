/// Small MIDI files for tests, written with absolute times.
#pragma once

#include <initializer_list>
#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "base/Files.h"
#include "base/MidiFile.h"

namespace sonavo {

constexpr int testQuarter = 480;

/// The songs of Debian's openttd-openmsx, in the order of their names.
inline std::set<Path> RealMidiFiles() {
    std::set<Path> files;
    for (const auto& entry : std::filesystem::directory_iterator("/usr/share/games/openttd/baseset/openmsx")) {
        if (entry.path().extension() == ".mid") files.insert(entry);
    }
    return files;
}

class TestTrack {
public:
    /// Events of one tick keep the order in which they were given.
    TestTrack& Event(int tick, const Bytes& event) {
        events_.emplace(tick, event);
        return *this;
    }

    TestTrack& Meta(int tick, MidiMetaEnum type, ByteSpan data) {
        ByteWriter event;
        event.Byte(midiMeta);
        event.Byte(type);
        event.VariableLength(static_cast<uint32_t>(data.size()));
        event.Append(data);
        return Event(tick, event.Finish());
    }

    TestTrack& Text(int tick, MidiMetaEnum type, std::string_view text) { return Meta(tick, type, AsBytes(text)); }

    TestTrack& Tempo(int beatsPerMinute, int tick = 0) {
        ByteWriter microseconds;
        microseconds.Big<uint32_t>(60'000'000 / beatsPerMinute);
        return Meta(tick, metaTempo, ByteSpan(microseconds.Written()).subspan(1));
    }

    TestTrack& Meter(uint8_t numerator, uint8_t exponent) {
        return Meta(0, metaTimeSignature, Bytes{numerator, exponent, 24, 8});
    }

    TestTrack& Signature(int8_t sharps) { return Meta(0, metaKeySignature, Bytes{static_cast<uint8_t>(sharps), 0}); }

    TestTrack& Note(int start, int length, uint8_t pitch, uint8_t velocity = 64, uint8_t channel = 0) {
        Event(start, {static_cast<uint8_t>(midiNoteOn | channel), pitch, velocity});
        return Event(start + length, {static_cast<uint8_t>(midiNoteOff | channel), pitch, 0});
    }

    /// Notes of one length, each straight after the other.
    TestTrack& Run(int start, int length, std::initializer_list<uint8_t> pitches) {
        for (const uint8_t pitch : pitches) {
            Note(start, length, pitch);
            start += length;
        }
        return *this;
    }

    Bytes Encode() const {
        ByteWriter track;
        int now = 0;
        for (const auto& [tick, event] : events_) {
            track.VariableLength(tick - now);
            track.Append(event);
            now = tick;
        }
        WriteMidiMessage(track, {.Status = midiMeta, .Data1 = metaEndOfTrack});
        return track.Finish();
    }

private:
    std::multimap<int, Bytes> events_;
};

inline Bytes TestMidi(std::initializer_list<TestTrack> tracks, int format = midiSimultaneousTracks,
                      int division = testQuarter) {
    std::vector<Bytes> encoded;
    for (const TestTrack& track : tracks) encoded.push_back(track.Encode());
    return EncodeMidiFile(format, division, encoded);
}

/// One bar of eighths up the C scale, at 100 beats a minute.
inline Bytes ScaleMidi() {
    return TestMidi({TestTrack()
                         .Text(0, metaTrackName, "Scale")
                         .Tempo(100)
                         .Run(0, testQuarter / 2, {60, 62, 64, 65, 67, 69, 71, 72})});
}

/// A sixteenth note on every beat, two beats a second, with rests between; by default two minutes of them.
inline Bytes SparseTune(int beats = 240) {
    TestTrack tune;
    tune.Tempo(120);
    for (int beat = 0; beat < beats; ++beat) tune.Note(beat * testQuarter, testQuarter / 4, 60 + beat % 8);
    return TestMidi({tune});
}

/// 16 bars of quarters from C4 up and down, which anyone can sing.
inline TestTrack& AddSingableTune(TestTrack& track) {
    constexpr uint8_t pitches[] = {60, 62, 64, 65, 67, 69, 71, 72};
    for (int beat = 0; beat < 64; ++beat) track.Note(beat * testQuarter, testQuarter, pitches[beat % 8]);
    return track;
}

struct UnsingableFirstRec {
    const char* Kind;
    Bytes Midi;
};

/// Songs whose first line no voice can sing, with the singable tune after it; the unsingable line is entry 0.
inline std::vector<UnsingableFirstRec> UnsingableFirstSongs() {
    TestTrack bass, rests = TestTrack().Note(0, testQuarter, 67).Note(63 * testQuarter, testQuarter, 67), tune;
    for (int note = 0; note < 64 * 6; ++note) bass.Note(note * testQuarter / 6, testQuarter / 6, 29 + note % 10);
    // In a file of one track each channel is an entry, and none has an end of its own.
    TestTrack band;
    for (int beat = 0; beat < 64; ++beat) band.Note(beat * testQuarter, testQuarter / 2, 36, 100, midiDrumChannel);
    return {
        {"sixteenth-note triplets from F1 to D2", TestMidi({bass, AddSingableTune(tune)})},
        {"nearly all rests", TestMidi({rests, tune})},
        {"the drum channel", TestMidi({AddSingableTune(band)}, midiSingleTrack)},
    };
}

}  // namespace sonavo
