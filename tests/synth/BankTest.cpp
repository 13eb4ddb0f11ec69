#include <sstream>

#include "Studio.h"
#include "synth/bank/Instruments.h"
#include "synth/bank/Sf1Convert.h"
#include "synth/bank/SynthFilter.h"

namespace sonavo::synth {
namespace {

using BankTest = StudioTest;

SFInfo Parse(const Bytes& bank) {
    std::istringstream file{std::string(AsText(bank))};
    return LoadSoundFontFile(file).value();
}

TEST_F(BankTest, ZonesAndTheirTuningsChooseThePitch) {
    const Amounts low = Sine({{genKeyRange, KeyRange(0, 60)}, {genCoarseTune, 12}});
    const Amounts loud = Sine({{genVelocityRange, KeyRange(101, 127)}, {genCoarseTune, 12}});
    const Amounts high = Sine({{genKeyRange, KeyRange(61, 127)}, {genVelocityRange, KeyRange(0, 100)}});
    const std::pair<TestPresetRec, double> cases[] = {
        {{.Zones = {low, loud, high}}, 440},
        {{.Zones = {low}}, 880},  // No zone covers the key, so the nearest plays.
        {{.Zones = {Sine({{genRootKey, 81}})}}, 220},
        {{.Zones = {Sine({{genFineTune, 50}})}}, 452.9},
        {{.Zones = {Sine({{genRootKey, 45}, {genScaleTuning, 50}})}}, 880},
        {{.Zones = {Sine({{genFixedKey, 76}})}}, 659.3},
        {{.Zones = {{{genCoarseTune, 5}}, Sine()}, .PresetZone = {{genCoarseTune, 7}}}, 880},
        {{.Zones = {{{genCoarseTune, 5}}, Sine({{genCoarseTune, -12}})}}, 220},
    };
    for (const auto& [preset, hertz] : cases) {
        UseBank(MakeBank({preset}));
        EXPECT_NEAR(Pitch(Render(Dry().Note())), hertz, 1);
    }
}

TEST_F(BankTest, ABankSelectWaitsForItsProgramChange) {
    UseBank(MakeBank({{.Zones = {Sine()}}, {.Bank = 3, .Zones = {Sine({{genCoarseTune, 12}})}}}));
    const Points sound = Render(Dry().Set(ControllerEnum::bankSelectMsb, 3).Note().Program(0).Note().Program(1).Note());
    EXPECT_NEAR(Pitch(sound), 440, 1);
    EXPECT_NEAR(Pitch(sound, 0.6, 0.9), 880, 1);
    EXPECT_LT(Loudness(sound, 1.1, 1.4), silence) << "a program that no bank has";
}

TEST_F(BankTest, AStereoPairSoundsTogether) {
    SFSampleInfo left = sineHeader;
    left.Type = sampleLeft;
    left.Link = 1;
    SFSampleInfo right = sineHeader;
    right.Type = sampleRight;
    UseBank(MakeBank({{.Zones = {Sine()}}}, {left, right}));
    const double oneSide = Loudness(Render(Dry().Note()));
    UseBank(MakeBank({{.Zones = {Sine(), Sine({{genSampleId, 1}})}}}, {left, right}));
    EXPECT_NEAR(Loudness(Render(Dry().Note())) / oneSide, 2, 0.01);
}

TEST_F(BankTest, AStepTooSmallToCountStillPlays) {
    UseBank(MakeBank({{.Zones = {Sine({{genCoarseTune, -60}})}}}, {{.End = 44100, .Rate = 400, .OriginalKey = 127}}));
    EXPECT_NEAR(Render(Track().Note(0)).size(), 110270, 1);
}

TEST(RegionTest, ABadZoneIsSkipped) {
    SFSampleInfo rom = sineHeader;
    rom.Type |= sampleInRom;
    const Amounts bad[] = {
        Sine({{genSampleId, 7}}),
        Sine({{genSampleId, -1}}),
        Sine({{genSampleId, 1}}),
        Sine({{genStartOffset, -5}}),
        Sine({{genEndCoarseOffset, 1}}),
        Sine({{genStartCoarseOffset, 2}}),
        Sine({{genKeyRange, KeyRange(70, 60)}}),
        Sine({{genCoarseTune, 30000}}),
        {{genPan, 0}},
        {{genInstrument, 99}},
    };
    for (const Amounts& zone : bad) {
        const SFInfo bank = Parse(MakeBank({{.Zones = {Sine(), zone, Sine()}}}, {sineHeader, rom}));
        EXPECT_EQ(FindRegions(bank, 0, 0, {}).size(), 2u) << &zone - bad;
    }
}

TEST(RegionTest, ALongRecordingKeepsItsLengthAndLoop) {
    SFInfo bank = Parse(MakeBank({{.Zones = {Sine()}}}, {{0, 900'000, 600'000, 800'000}}));
    bank.SoundPoints = 900'000;
    const WaveRec wave = FindRegions(bank, 0, 0, {}).at(0).Sample.Wave;
    EXPECT_EQ(wave.DataLength, 900'001 * onePoint);
    EXPECT_EQ(wave.LoopEnd, 800'000 * onePoint);
}

TEST(RegionTest, ZonesShareARecordingAndALostFileIsNoticed) {
    const Bytes bytes = MakeBank({{.Zones = {Sine(), Sine()}}});
    std::istringstream file{std::string(AsText(bytes))};
    Instruments instruments(file, Parse(bytes), false);
    const Instrument& layered = instruments.Melodic(0, 0);
    EXPECT_EQ(layered.at(0).Wave.Data, layered.at(1).Wave.Data);

    std::istringstream emptied;
    Instruments lost(emptied, Parse(bytes), false);
    EXPECT_TRUE(lost.Melodic(0, 0).empty());
    EXPECT_TRUE(lost.Failed());
}

TEST(RegionTest, AFilteredRecordingIsSharedOnlyAtItsOwnRate) {
    SFSampleInfo fast = sineHeader;
    fast.Rate = 50000;
    const Bytes bytes =
        MakeBank({{.Zones = {Sine(), Sine({{genSampleId, 1}}), Sine({{genSampleId, 2}})}}}, {fast, sineHeader, fast});
    std::istringstream file{std::string(AsText(bytes))};
    Instruments instruments(file, Parse(bytes), true);
    const Instrument& layered = instruments.Melodic(0, 0);
    EXPECT_NE(layered.at(0).Wave.Data, layered.at(1).Wave.Data);
    EXPECT_EQ(layered.at(0).Wave.Data, layered.at(2).Wave.Data);
    Instruments unfiltered(file, Parse(bytes), false);
    EXPECT_EQ(*layered.at(1).Wave.Data, *unfiltered.Melodic(0, 0).at(0).Wave.Data);
}

TEST(RegionTest, TheEnvelopeRoundsItsDelayToAFrameAndTheOscillatorsCutTheirs) {
    // -3000 timecents are 7795.85 frames: the envelope rounds them, the oscillators cut them.
    const Amounts timed = Sine({{genVolEnvDelay, -3000},
                                {genVibLfoDelay, -3000},
                                {genVibLfoToPitch, 50},
                                {genModLfoDelay, -3000},
                                {genModLfoToVolume, 10}});
    const SampleRec delayed = FindRegions(Parse(MakeBank({{.Zones = {timed}}})), 0, 0, {}).at(0).Sample;
    EXPECT_EQ(delayed.Envelope.DelayFrames, 7796);
    EXPECT_EQ(delayed.Vibrato.DelayFrames, 7795);
    EXPECT_EQ(delayed.Tremolo.DelayFrames, 7795);
}

TEST(RegionTest, ANestedInstrumentTakesTheDefaultsOnce) {
    // The preset lowers the cutoff of 13500 cents by 3000 cents on its way through an instrument that names another.
    const SFInfo nested = Parse(MakeBank({{.Zones = {{{genInstrument, 1}}}, .PresetZone = {{genFilterCutoff, -3000}}},
                                          {.Program = 1, .Zones = {Sine()}}}));
    EXPECT_EQ(FindRegions(nested, 0, 0, {}).at(0).Sample.CutoffFreq, 3520);
}

TEST_F(BankTest, AVersion1BankPlays) {
    const SFSampleInfo rom{.Start = 100, .End = 200};
    // The recording's pitch in cents, its fraction included: a half semitone must not turn into a whole one.
    const std::pair<int, double> cases[] = {{5700, 880}, {5750, 854.9}, {5770, 845.1}};
    for (const auto& [cents, hertz] : cases) {
        const Amounts zone = Sine({{genSampleId, 1}, {genVersion1Pitch, cents}, {genVolEnvSustain, 127}});
        UseBank(MakeBank({{.Zones = {Sine(), zone}}}, {rom, {0, 44100, 2204, 6613}}, 1));
        EXPECT_NEAR(Pitch(Render(Dry().Note())), hertz, 1) << cents;
    }
}

TEST(Sf1ConvertTest, AmountsBecomeVersion2Units) {
    const std::tuple<GeneratorEnum, int, int> cases[] = {
        {genFilterCutoff, 127, 14400},   {genFilterCutoff, 126, 11800},  {genAttenuation, 0, 1000},
        {genAttenuation, 127, 0},        {genVolEnvAttack, 0, -11959},   {genVolEnvRelease, 2000, 1200},
        {genVolEnvSustain, 96, 0},       {genVolEnvSustain, 0, 1000},    {genPan, 127, 500},
        {genVibLfoFrequency, 0, -15600}, {genModLfoFrequency, 64, -725}, {genKeyRange, 1234, 1234},
    };
    for (const auto& [generator, from, to] : cases) EXPECT_EQ(ConvertSf1Generator(generator, from), to) << generator;
}

TEST(AntiAliasTest, KeepsWhatFitsTheLowerRateAndNothingElse) {
    const auto filtered = [](Points points, int recordedRate) {
        AntiAliasSample(points, recordedRate, sampleRate);
        return points;
    };
    Points buzz(100);
    Points edge(100);
    for (int i = 0; i < 100; ++i) {
        buzz[i] = i % 4 < 2 ? 10000 : -10000;
        edge[i] = i < 50 ? -32768 : 32767;
    }
    EXPECT_EQ(filtered(buzz, sampleRate), buzz);
    EXPECT_NEAR(filtered(Points(100, 1000), 2 * sampleRate)[50], 1001.5, 1);
    EXPECT_NEAR(filtered(buzz, 4 * sampleRate)[50], 0, 150);
    EXPECT_EQ(filtered(edge, 2 * sampleRate)[52], 32767);
}

}  // namespace
}  // namespace sonavo::synth
