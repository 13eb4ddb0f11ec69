#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <random>

#include "base/Wave.h"
#include "support/TestFiles.h"
#include "synth/effects/Effects.h"
#include "synth/output/NoiseShaper.h"
#include "synth/output/PlayModes.h"
#include "synth/output/StereoDelay.h"

namespace sonavo::synth {
namespace {

using Frames = std::vector<FrameRec>;

constexpr Level click = fullScale / 16;

template <typename Process>
Frames InBlocks(Frames frames, Process process) {
    constexpr std::size_t size = 1000;
    for (std::size_t at = 0; at < frames.size(); at += size) {
        process(Block(frames).subspan(at, std::min(size, frames.size() - at)));
    }
    return frames;
}

Frames Click(int seconds) {
    Frames frames(seconds * sampleRate);
    frames[0] = {click, click};
    return frames;
}

Frames Through(auto effect, Frames frames) {
    return InBlocks(std::move(frames), [&](Block block) { effect.Process(block); });
}

/// What the effects add to a click.
Frames WetOf(const SettingsRec& settings, SendLevelsRec levels, int seconds = 1) {
    Effects effects(settings);
    return InBlocks(Click(seconds), [&](Block block) {
        effects.Send(block, levels);
        std::ranges::fill(block, FrameRec{});
        effects.Process(block);
    });
}

auto FirstSound(const Frames& frames, Level FrameRec::*side) {
    return std::ranges::find_if(frames, [&](const FrameRec& frame) { return frame.*side != 0; }) - frames.begin();
}

double Decibels(const Frames& frames, double from, double to) {
    double energy = 0;
    for (int i = from * sampleRate; i < to * sampleRate; ++i) energy += std::pow(frames[i].Left, 2);
    return 10 * std::log10(energy);
}

TEST(ReverbTest, TheHallAnswersAfterItsShortestCombsAndDiesToTrueSilence) {
    const Frames wet = Through(CombAllpassReverb({}), Click(20));
    EXPECT_EQ(FirstSound(wet, &FrameRec::Left), 1543 + 1);
    EXPECT_EQ(wet[1543 + 1], (FrameRec{click * 3 / 2, click / 2}));
    EXPECT_EQ(wet[1571 + 1], (FrameRec{click / 2, click * 3 / 2}));
    EXPECT_NEAR(Decibels(wet, 1, 1.5) - Decibels(wet, 2, 2.5), 26, 4);
    EXPECT_EQ(Decibels(wet, 19, 20), -INFINITY);
}

TEST(ReverbTest, TheCharacterChoosesAPlateOrAnEcho) {
    const Frames plate = WetOf({.Reverb = {.Character = 5}}, {.Reverb = 127}, 3);
    EXPECT_NEAR(Decibels(plate, 0.5, 1) - Decibels(plate, 1.5, 2), 30, 8);
    EXPECT_NE(plate[10000].Left, plate[10000].Right);

    const Frames echo = WetOf({.Reverb = {.Character = 6, .DelayFeedback = 127}}, {.Reverb = 127});
    EXPECT_EQ(FirstSound(echo, &FrameRec::Left), 10584);
    EXPECT_NEAR(1.0 * echo[10584].Left / click, 0.917, 0.001);
    EXPECT_NEAR(1.0 * echo[2 * 10584].Right / click, 0.917 * 0.98, 0.001);
}

TEST(ChorusTest, AddsADelayedDoubleAndCanFeedTheReverb) {
    const Frames wet = WetOf({}, {.Chorus = 127});
    EXPECT_EQ(FirstSound(wet, &FrameRec::Right), 140);
    EXPECT_NEAR(1.0 * wet[140].Left / click, 0.853, 0.005);
    EXPECT_EQ(Decibels(wet, 0.5, 1), -INFINITY);
    EXPECT_GT(Decibels(WetOf({.Chorus = {.SendReverb = 127}}, {.Chorus = 127}), 0.5, 1), 60);
    EXPECT_LT(WetOf({.Chorus = {.PreLpf = 6}}, {.Chorus = 127})[140].Left, wet[140].Left / 5);
}

TEST(ChorusTest, ItsOscillatorsRunWhileItWaitsForTheFirstSend) {
    Frames late = Click(2);
    std::swap(late[0], late[sampleRate]);
    const Frames always = Through(StereoChorus({.Depth = 127}), late);
    StereoChorus waiting({.Depth = 127});
    waiting.Idle(sampleRate);
    EXPECT_TRUE(std::ranges::equal(Through(waiting, Click(1)), std::span(always).last(sampleRate)));
}

TEST(DelayTest, EchoesFromItsThreeTapsButOnlyWhenItIsOn) {
    EXPECT_EQ(WetOf({}, {.Delay = 127}), Frames(sampleRate));
    const Frames wet = WetOf({.Delay = DelayStatusRec{.LevelLeft = 127}}, {.Delay = 127});
    EXPECT_EQ(FirstSound(wet, &FrameRec::Left), 625);
    EXPECT_EQ(FirstSound(wet, &FrameRec::Right), 14994);
    EXPECT_NEAR(1.0 * wet[14994].Right / click, 0.504 * 3.25, 0.001);
    EXPECT_NEAR(1.0 * wet[2 * 14994].Right / wet[14994].Right, 0.24416, 0.0001);
    // 65 ms are 2866.5 frames, and the time's small excess takes them up.
    const Frames halfway = WetOf({.Delay = DelayStatusRec{.TimeCenter = 73}}, {.Delay = 127});
    EXPECT_EQ(FirstSound(halfway, &FrameRec::Right), 2867);
}

TEST(EqualiserTest, EachShelfMovesItsOwnEnd) {
    const std::tuple<EqStatusRec, double, double> cases[] = {
        {{}, 1000, 0},
        {{.LowGain = 76}, 20, 12},
        {{.LowGain = 76}, 200, 6},
        {{.LowGain = 76}, 5000, 0},
        {{.HighFreq = 1, .HighGain = 52}, 100, 0},
        {{.HighFreq = 1, .HighGain = 52}, 6000, -6},
        {{.HighFreq = 1, .HighGain = 52}, 20000, -12},
    };
    for (const auto& [status, hertz, gain] : cases) {
        Frames tone(sampleRate);
        for (int i = 0; i < sampleRate; ++i)
            tone[i].Left = click * std::sin(2 * std::numbers::pi * hertz * i / sampleRate);
        EXPECT_NEAR(Decibels(Through(Equaliser(status), tone), 0.5, 1) - Decibels(tone, 0.5, 1), gain, 0.1) << hertz;
    }
}

TEST(StereoDelayTest, TheDelayStaysOnOneSideOrChangesSides) {
    const Frames right = Through(StereoDelay(StereoDelayEnum::right, 40), Click(1));
    EXPECT_EQ(right[0], (FrameRec{click, 0}));
    EXPECT_EQ(right[1764], (FrameRec{0, click}));
    Frames clicks = Click(26);
    clicks[15 * sampleRate] = clicks[25 * sampleRate] = clicks[0];
    const Frames rotated = Through(StereoDelay(StereoDelayEnum::rotating, 40), clicks);
    EXPECT_EQ(rotated[0], (FrameRec{0, click}));
    EXPECT_EQ(rotated[15 * sampleRate], (FrameRec{click, 0}));
    EXPECT_EQ(rotated[25 * sampleRate], (FrameRec{0, click}));
}

TEST(NoiseShaperTest, EachKindGivesItsLevel) {
    using enum NoiseShapingEnum;
    const std::tuple<NoiseShapingEnum, Level, double> cases[] = {
        {none, -8191, 0},
        {none, 3 * fullScale, 32767},
        {nineTap, -3 * fullScale, -32767.5},
        {nineTap, 1'000'000, 122},
        {simple, 1'000'000, 122},
        {cubicClipAndNineTap, fullScale / 2, 22528},
        {quadraticClipAndNineTap, -fullScale / 2, -24576},
    };
    for (const auto& [type, level, expected] : cases) {
        NoiseShaper shaper(type);
        double sum = 0;
        for (int i = 0; i < 1000; ++i) sum += shaper.Convert(level);
        EXPECT_NEAR(sum / 1000, expected, 1);
    }
}

TEST(NoiseShaperTest, EightBitShapersCarryTheirErrorsForward) {
    using enum NoiseShapingEnum;
    constexpr Level step = 1 << 21;
    const std::pair<NoiseShapingEnum, std::vector<Level>> cases[] = {
        {simple, {10, 10, 10, 11}},
        {cubicClipAndNineTap, {10, 9, 9, 11}},
        {quadraticClipAndNineTap, {10, 11, 9, 12}},
        {nineTap, {10, 9, 10, 7}},
    };
    for (const auto& [type, steps] : cases) {
        NoiseShaper shaper(type);
        for (const Level expected : steps) EXPECT_EQ(shaper.NoiseShape8(10 * step + step / 4), expected * step);
    }
    EXPECT_EQ(NoiseShaper(simple).NoiseShape8(3 * fullScale), 127 * step);
    EXPECT_EQ(NoiseShaper(none).NoiseShape8(12345), 12345);
}

TEST(NoiseShaperTest, NineTapsTakeTheNoiseOutOfTheEarsBestRange) {
    const auto noiseAt4Khz = [](NoiseShapingEnum type) {
        NoiseShaper shaper(type);
        std::mt19937 chance;
        double energy = 0;
        for (int round = 0; round < 100; ++round) {
            std::complex<double> sum;
            for (int i = 0; i < 1000; ++i) {
                const Level level = chance() % click;
                const double error = shaper.Convert(level) - 1.0 * level / outputStep;
                sum += error *
                       std::polar(std::sin(std::numbers::pi * i / 1000), 2 * std::numbers::pi * 4000 * i / sampleRate);
            }
            energy += std::norm(sum);
        }
        return 10 * std::log10(energy);
    };
    EXPECT_LT(noiseAt4Khz(NoiseShapingEnum::nineTap), noiseAt4Khz(NoiseShapingEnum::none) - 15);
}

TEST(PlayModeTest, WavAveragesTheSidesAndRawKeepsThem) {
    const TemporaryFolder folder;
    const std::vector<int16_t> frames = {32767, 32767, -3, 0, 32767, -32768};
    WavOutput wav(folder / "a.wav");
    ASSERT_TRUE(wav.Write(frames) && wav.Finish());
    EXPECT_EQ(ReadFile(folder / "a.wav", largestWaveFile), EncodeWave(std::vector<int16_t>{32767, -1, 0}));
    RawOutput raw(folder / "a.sw");
    ASSERT_TRUE(raw.Write(frames) && raw.Finish());
    EXPECT_EQ(DecodeSamples(ReadFile(folder / "a.sw", largestWaveFile).value()), frames);
    EXPECT_FALSE(RawOutput(folder / "missing/a.sw").Write(frames));

    const std::pair<Path, Path> names[] = {{"Song.MID", "Song.SW"},
                                           {"v1.0/my.song.mid", "v1.0/my_song.sw"},
                                           {"take#1.mid.gz", "take_1.sw"},
                                           {"take", "take.sw"}};
    for (const auto& [midi, name] : names) EXPECT_EQ(RawNameFor(midi), name);
    EXPECT_EQ(RawNameFor("a.mid", {.Signed = false, .Bits = 8}), "a.ub");
    EXPECT_EQ(RawNameFor("a.MID", {.Bits = 24}), "a.S24");
}

}  // namespace
}  // namespace sonavo::synth
