/// Tiny songs for the synthesizer's tests, and the measuring of what comes out.
#pragma once

#include <gtest/gtest.h>

#include "base/MidiFile.h"
#include "support/TestBank.h"
#include "support/TestFiles.h"
#include "synth/Synth.h"
#include "synth/bank/Sample.h"
#include "synth/basics/Settings.h"
#include "synth/song/Events.h"

namespace sonavo::synth {

/// At the usual division of 500, a tick is a millisecond.
class Track {
public:
    Track& Wait(int ticks);
    Track& Raw(const Bytes& message);
    Track& Channel(int channel);
    Track& Send(int kind, int first, int second = 0);

    Track& On(int key = 69, int velocity = 100) { return Send(midiNoteOn, key, velocity); }
    Track& Off(int key = 69) { return Send(midiNoteOff, key); }
    Track& Note(int key = 69, int ticks = 500) { return On(key).Wait(ticks).Off(key); }
    Track& Program(int program) { return Send(midiProgramChange, program); }
    Track& Bend(int position) { return Send(midiPitchBend, position % 128, position / 128); }
    Track& Set(ControllerEnum controller, int value) { return Send(midiControlChange, int(controller), value); }
    Track& Rpn(int msb, int lsb, int value);
    Track& Nrpn(int msb, int lsb, int value);

    Bytes Body() const { return bytes_.Written(); }
    Bytes File(int division = 500) const {
        return EncodeMidiFile(midiSingleTrack, division, std::vector<Bytes>{Body()});
    }

private:
    ByteWriter bytes_;
    int delta_ = 0;
    int channel_ = 0;
};

/// A track whose first channel and drum channel have no reverb.
Track Dry();

/// Between two times in seconds, unless given the steady part of a half-second note.
double Loudness(const Points& sound, double from = 0.1, double to = 0.4);
double Pitch(const Points& sound, double from = 0.1, double to = 0.4);

/// Below this there is only the noise of rounding.
constexpr double silence = 6;

class StudioTest : public testing::Test {
protected:
    StudioTest() { UseBank(MakeBank({{.Zones = {Sine()}}})); }

    void UseBank(const Bytes& bank);
    RenderResultEnum TryRender(const Bytes& midi);
    Points Render(const Track& track, int division = 500);
    /// The left side alone, with settings that the program does not use.
    Points RenderLeft(const Track& track, const SettingsRec& settings);

    TemporaryFolder folder_;
    Path wav_ = folder_ / "out.wav";
};

}  // namespace sonavo::synth
