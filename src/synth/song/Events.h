/// A song as the player takes it: one list of events in the order of their times.
#pragma once

#include <cstdint>
#include <vector>

namespace sonavo::synth {

/// Two MIDI ports' worth.
constexpr int channelCount = 32;
constexpr int channelsPerPort = 16;

/// The controllers that become events. Those from `breath` on change no sound.
enum class ControllerEnum : uint8_t {
    bankSelectMsb = 0,
    modulationWheel = 1,
    portamentoTimeMsb = 5,
    dataEntryMsb = 6,
    mainVolume = 7,
    pan = 10,
    expression = 11,
    bankSelectLsb = 32,
    portamentoTimeLsb = 37,
    dataEntryLsb = 38,
    sustain = 64,
    portamento = 65,
    sostenuto = 66,
    softPedal = 67,
    harmonicContent = 71,
    brightness = 74,
    reverbEffect = 91,
    chorusEffect = 93,
    celesteEffect = 94,
    rpnIncrement = 96,
    rpnDecrement = 97,
    nrpnLsb = 98,
    nrpnMsb = 99,
    rpnLsb = 100,
    rpnMsb = 101,
    allSoundsOff = 120,
    resetControllers = 121,
    allNotesOff = 123,
    monoMode = 126,
    polyMode = 127,

    breath = 2,
    foot = 4,
    balance = 8,
    legatoFootswitch = 68,
    hold2 = 69,
    releaseTime = 72,
    attackTime = 73,
    portamentoControl = 84,
    tremoloEffect = 92,
    phaserEffect = 95,
};

enum MidiEventTypeEnum : uint8_t {
    evNoteOff,        ///< A: note.
    evNoteOn,         ///< A: note, B: velocity.
    evProgram,        ///< A: program.
    evPitchWheel,     ///< A: 0..16383.
    evController,     ///< A: a ControllerEnum, B: its value.
    evTempo,          ///< A: microseconds in a quarter note. From here on, events have no channel.
    evTimeSignature,  ///< A: numerator, B: denominator.
    evKeySignature,   ///< A: sharps, or flats below 0; B: 1 for minor.
    evNoteStep,       ///< A: measure, B: beat, both from 1.
    evEndOfEvents,
};

struct MidiEventRec {
    /// Ticks as read, output frames once groomed.
    int64_t Time = 0;
    MidiEventTypeEnum Type = evEndOfEvents;
    uint8_t Channel = 0;
    int A = 0;
    int B = 0;

    bool HasChannel() const { return Type < evTempo; }
};

using Events = std::vector<MidiEventRec>;

/// A longer song plays as far as this goes.
constexpr int maxEventCount = 699048;

}  // namespace sonavo::synth
