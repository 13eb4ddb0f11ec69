#include <cmath>

#include "Studio.h"

namespace sonavo::synth {
namespace {

using enum ControllerEnum;

class PlayingTest : public StudioTest {
protected:
    /// Against one plain note.
    double Relative(const Track& track, double from = 0.1, double to = 0.4) {
        return Loudness(Render(track), from, to) / plain_;
    }
    void UseZone(const Amounts& amounts) {
        UseBank(MakeBank({{.Zones = {Sine(amounts)}}, {.Bank = percussionBank, .Zones = {Sine(amounts)}}}));
    }

    double plain_ = Loudness(Render(Dry().Note()));
};

TEST_F(PlayingTest, KeysWheelAndTuningsSetThePitch) {
    const std::pair<Track, double> cases[] = {
        {Dry().Note(57), 220},
        {Dry().Note(88), 1318.5},
        {Dry().Bend(16383).Note(), 493.8},
        {Dry().On().Wait(50).Bend(0), 392},
        {Dry().Rpn(0, 0, 12).Bend(0).Note(), 220},
        {Dry().Rpn(0, 0, 30).Bend(0).Note(), 110},
        {Dry().Rpn(0, 0, 11).Set(rpnIncrement, 0).Bend(0).Note(), 220},
        {Dry().Rpn(127, 127, 0).Rpn(0, 0, 12).Bend(0).Note(), 392},
        {Dry().Rpn(0, 2, 64 + 7).Note(), 659.3},
        {Dry().Rpn(0, 1, 64 + 32).Note(), 452.9},
        {Dry().Bend(0).Set(resetControllers, 0).Set(reverbEffect, 0).Note(), 440},
    };
    for (const auto& [track, hertz] : cases) EXPECT_NEAR(Pitch(Render(track)), hertz, 1);
}

TEST_F(PlayingTest, VelocityVolumeExpressionAndPanSetTheLoudness) {
    const double halved = std::pow(10, -10 / 20.0);
    const std::pair<Track, double> cases[] = {
        {Dry().On(69, 50), halved},
        {Dry().Set(mainVolume, 45).Note(), halved},
        {Dry().On().Wait(50).Set(expression, 64), 0.32},
        {Dry().Set(mainVolume, 0).Note(), 0},
        {Dry().Set(pan, 0).Note(), 128 / (75.418 + 77.899)},
    };
    for (const auto& [track, share] : cases) EXPECT_NEAR(Relative(track), share, 0.005);
}

TEST_F(PlayingTest, WhatHoldsANoteAndWhatEndsIt) {
    struct CaseRec {
        const char* Name;
        Track Song;
        int VoicesLeft;
    };
    const CaseRec cases[] = {
        {"key up", Dry().Note(), 0},
        {"sustain", Dry().Set(sustain, 64).Note(), 1},
        {"sustain up", Dry().Set(sustain, 64).Note().Set(sustain, 63), 0},
        {"reset", Dry().Set(sustain, 127).Note().Set(resetControllers, 0).Set(reverbEffect, 0), 0},
        {"sostenuto", Dry().On().Wait(100).Set(sostenuto, 127).Off(), 1},
        {"note after sostenuto", Dry().Set(sostenuto, 127).Note(), 0},
        {"two strokes, one key up", Dry().On().Wait(100).Note(), 1},
        {"two strokes", Dry().On().Wait(100).On(), 2},
        {"mono", Dry().Set(monoMode, 0).On().Wait(100).On(), 1},
        {"restruck under the pedal", Dry().Set(sustain, 127).Note().Note(), 1},
        {"all notes off", Dry().On().On().Wait(100).Set(allNotesOff, 0), 0},
        {"all notes off under the pedal", Dry().Set(sustain, 127).On().Set(allNotesOff, 0), 1},
        {"all sounds off", Dry().Set(sustain, 127).Note().Set(allSoundsOff, 0), 0},
    };
    for (CaseRec test : cases) {
        EXPECT_NEAR(Relative(test.Song.Wait(1000).Set(breath, 0), 1.3, 1.5), test.VoicesLeft, 0.05) << test.Name;
    }
}

TEST_F(PlayingTest, ReverbLeavesATailAndChorusADouble) {
    const auto tail = [&](int level) { return Relative(Track().Set(reverbEffect, level).Note(), 0.6, 0.9); };
    EXPECT_LT(tail(0) * plain_, silence);
    EXPECT_GT(tail(40) * plain_, 4 * silence);
    EXPECT_NEAR(tail(120) / tail(40), 3, 0.05);
    EXPECT_EQ(Render(Track().Note()), Render(Track().Set(reverbEffect, 40).Note()));
    // The double is 0.86 as loud and 140 frames late, which at this pitch is nearly against the note.
    EXPECT_NEAR(Relative(Dry().Set(chorusEffect, 127).Note()), 0.6, 0.1);
}

TEST_F(PlayingTest, AFloodOfNotesClipsButNeverWrapsRound) {
    Track flood;
    flood.Set(mainVolume, 127).Set(reverbEffect, 0);
    for (int i = 0; i < 256; ++i) flood.On(69, 127);
    const Points full = Render(flood);
    EXPECT_NEAR(Pitch(full), 440, 1);
    EXPECT_GT(Loudness(full), 32000);
    EXPECT_EQ(Render(flood.On(81, 127)), full) << "a 257th voice is dropped";

    UseBank(MakeBank({{.Zones = std::vector(40, Sine({{genAttenuation, 160 * 4}}))}}));
    EXPECT_NEAR(Relative(Dry().Note()), 32 / 16.0, 0.05);
}

TEST_F(PlayingTest, TheEnvelopeRunsThroughItsStages) {
    UseZone({{genVolEnvDelay, -2400},
             {genVolEnvAttack, -1200},
             {genVolEnvHold, -1200},
             {genVolEnvDecay, -2400},
             {genVolEnvSustain, 125},
             {genVolEnvRelease, 1200}});
    const Points sound = Render(Dry().Note(69, 2000));
    const std::pair<double, double> levels[] = {{0.2, 0},     {0.5, 0.5},  {1, 1},
                                                {1.387, 0.5}, {1.9, 0.25}, {2.125, 0.125}};
    for (const auto& [time, level] : levels) {
        EXPECT_NEAR(Loudness(sound, time - 0.0125, time + 0.0125) / plain_, level, 0.015) << time;
    }
}

TEST_F(PlayingTest, TheFilterFollowsTheZoneAndTheChannel) {
    UseZone({{genFilterCutoff, 6900}});
    EXPECT_NEAR(Relative(Dry().Note(45)), 1, 0.05);
    EXPECT_NEAR(Relative(Dry().Note(93)), 1 / 16.0, 0.01);
    EXPECT_NEAR(Relative(Dry().On(93).On(93).On(93)), 3 / 16.0, 0.02) << "filtered side by side";
    EXPECT_NEAR(Relative(Dry().Set(brightness, 64 + 24).Note(93)), 0.28, 0.03);
    EXPECT_GT(Relative(Dry().Set(harmonicContent, 127).Note()), 5);
}

TEST_F(PlayingTest, VibratoAndTremoloSwingAroundTheNote) {
    const Points wheel = Render(Dry().Set(modulationWheel, 127).Note());
    EXPECT_NEAR(Pitch(wheel, 0.24, 0.26), 440 * CentsRatio(50), 1);
    EXPECT_NEAR(Pitch(wheel, 0.34, 0.36), 440 * CentsRatio(-50), 1);
    EXPECT_NEAR(Pitch(wheel, 0, 0.4), 440, 1);
    const Points moved = Render(Dry().Set(modulationWheel, 1).On().Wait(100).Set(modulationWheel, 127));
    EXPECT_NEAR(Pitch(moved, 0.14, 0.16), 440 * CentsRatio(50), 1) << "a move of the wheel begins a new cycle";

    UseZone({{genModLfoToVolume, 60}, {genModLfoFrequency, -2400}, {genModLfoDelay, -1200}});
    const Track note = Dry().On();
    EXPECT_NEAR(Relative(note, 0.1, 0.15), 1, 0.01);
    EXPECT_NEAR(Relative(note, 0.6, 0.65), 1.12, 0.01);
    EXPECT_NEAR(Relative(note, 0.85, 0.9), 0.88, 0.01);
}

TEST_F(PlayingTest, DrumsRingOutUnlessTheyLoop) {
    UseZone({{genSampleModes, 0}});
    EXPECT_NEAR(Relative(Dry().Channel(9).Note(69, 10), 0.5, 0.9), 1, 0.01);
    EXPECT_NEAR(Relative(Dry().Channel(9).On().Wait(25).On().Wait(25).On()), 2, 0.05) << "two strokes at most";
    UseZone({});
    EXPECT_NEAR(Relative(Dry().Channel(9).Note(69, 2000), 1.5, 1.9), 1, 0.01);
    EXPECT_NEAR(Relative(Dry().Channel(9).Note(69, 10)), 0, 0.01);
}

TEST_F(PlayingTest, ALoopedDrumStopsAfterStrokesOnAnotherSet) {
    UseBank(MakeBank({{.Bank = percussionBank, .Zones = {Sine({{genSampleModes, 0}})}},
                      {.Bank = percussionBank, .Program = 8, .Zones = {Sine()}}}));
    EXPECT_NEAR(Relative(Dry().Channel(9).Note().Wait(1000).Program(8).Note(), 2.3, 2.8), 0, 0.01);
}

TEST_F(PlayingTest, TheSystemModeChoosesCurvesBanksAndOverlaps) {
    UseBank(MakeBank({{.Zones = {Sine()}}, {.Bank = 3, .Zones = {Sine({{genCoarseTune, 12}})}}}));
    struct CaseRec {
        ModeRequestRec Request;
        double Velocity64, Volume64, Middle, BankLsbHertz, ThreeStrokes;
    };
    const CaseRec cases[] = {
        {{}, 0.320, 0.320, 77.9 / 128, 440, 3},
        {{gm2Mode}, 0.254, 0.254, 0.716, 880, 3},
        {{gsMode}, 0.299, 0.255, 77.9 / 128, 440, 2},
        {{gm2Mode, 0x41}, 0.299, 0.255, 77.9 / 128, 440, 2},
        {{gsMode, 0x7E}, 0.320, 0.320, 77.9 / 128, 440, 3},
        {{.DefaultModule = 8}, 0.299, 0.255, 77.9 / 128, 440, 2},
    };
    for (const CaseRec& test : cases) {
        SCOPED_TRACE(&test - cases);
        const auto render = [&](const Track& track) { return RenderLeft(track, {.System = test.Request}); };
        const Track full = Dry().Set(mainVolume, 127).Set(pan, 0);
        const auto share = [&, whole = Loudness(render(Track(full).On(69, 127)))](const Track& track) {
            return Loudness(render(track)) / whole;
        };
        EXPECT_NEAR(share(Track(full).On(69, 64)), test.Velocity64, 0.002);
        EXPECT_NEAR(share(Track(full).Set(mainVolume, 64).On(69, 127)), test.Volume64, 0.002);
        EXPECT_NEAR(share(Track(full).Set(pan, 64).On(69, 127)), test.Middle, 0.002);
        EXPECT_NEAR(share(Track(full).On(69, 64).On(69, 64).On(69, 64)) / test.Velocity64, test.ThreeStrokes, 0.05);
        EXPECT_NEAR(Pitch(render(Dry().Set(bankSelectLsb, 3).Program(0).Note())), test.BankLsbHertz, 1);
    }
}

TEST_F(PlayingTest, EachDrumHasItsOwnTuningAndLevel) {
    UseZone({{genSampleModes, 0}});
    EXPECT_NEAR(Pitch(Render(Dry().Channel(9).Program(16).Note(57))), 220, 1) << "transposed once, and from set 0";
    Track song = Dry().Channel(9).Nrpn(0x18, 69, 64 + 12).Nrpn(0x18, 57, 64 + 7).Nrpn(0x1A, 57, 64);
    const Points sound = Render(song.Note(69, 1000).Note(57));
    EXPECT_NEAR(Pitch(sound), 880, 1);
    EXPECT_NEAR(Pitch(sound, 1.1, 1.4), 329.6, 1);
    EXPECT_NEAR(Loudness(sound, 1.1, 1.4) / plain_, 0.254, 0.005);
}

}  // namespace
}  // namespace sonavo::synth
