#include <gmock/gmock.h>

#include <cmath>

#include "synth/bank/Instruments.h"
#include "synth/player/ResampleCache.h"
#include "synth/resample/Resampler.h"

namespace sonavo::synth {
namespace {

using testing::ElementsAre;

template <typename Shape>
WaveRec MakeWave(int length, Shape shape, LoopEnum loop = LoopEnum::none, int loopStart = 0, int loopEnd = 0) {
    Points points(length + guardPoints);
    for (int i = 0; i < length; ++i) points[i] = Nearest(shape(i));
    return {std::make_shared<Points>(points),
            length * onePoint,
            loop,
            loopStart * onePoint,
            loopEnd * onePoint,
            sampleRate,
            NoteFrequency(69)};
}

std::vector<int32_t> Play(const WaveRec& wave, Position step, int count) {
    std::vector<int32_t> values(count);
    PlayHeadRec head{.SampleIncrement = step};
    values.resize(Resample(wave, head, values));
    return values;
}

double Tone(double point) { return 30000 * std::sin(point * 0.3); }
double Ramp(double point) { return point; }

TEST(ResampleTest, ValuesBetweenThePointsLieOnTheCurve) {
    const WaveRec wave = MakeWave(3000, Tone);
    for (const Position step : {1001, 4097, 30011}) {
        const auto values = Play(wave, step, 20000);
        EXPECT_EQ(std::ssize(values), (wave.DataLength + step - 1) / step);
        for (std::size_t i = 0; i < values.size(); ++i) {
            const double point = 1.0 * i * step / onePoint;
            if (point < 3 || point > 2995) continue;
            ASSERT_NEAR(values[i], Tone(point), 1.5) << step << " at " << point;
        }
    }
}

TEST(ResampleTest, LoopsTurnAtTheirEnds) {
    EXPECT_THAT(Play(MakeWave(9, Ramp, LoopEnum::forward, 2, 5), onePoint, 9), ElementsAre(0, 1, 2, 3, 4, 2, 3, 4, 2));
    EXPECT_THAT(Play(MakeWave(9, Ramp, LoopEnum::forward, 2, 5), 10 * onePoint, 4), ElementsAre(0, 4, 2, 3));
    EXPECT_THAT(Play(MakeWave(60, Ramp, LoopEnum::backAndForth, 20, 40), 7 * onePoint, 11),
                ElementsAre(0, 7, 14, 21, 28, 35, 38, 31, 24, 23, 30));
}

TEST(ResampleTest, PreResamplingKeepsTheWholeLengthAndTheSound) {
    // At the output rate the length stays; a recording at 32000 Hz grows by 44100/32000 and keeps its fraction.
    const std::pair<int, Position> cases[] = {{sampleRate, 1001 * onePoint}, {32000, 5'650'445}};
    for (const auto& [rate, length] : cases) {
        SampleRec sample{.Wave = MakeWave(1001, Tone), .NoteToUse = 69};
        sample.Wave.SampleRate = rate;
        PreResampleSample(sample);
        const WaveRec& wave = sample.Wave;
        EXPECT_TRUE(sample.PreResampled);
        EXPECT_EQ(wave.DataLength, length);
        EXPECT_EQ(wave.SampleRate, sampleRate);
        EXPECT_EQ(wave.RootFreq, NoteFrequency(69));
        // The first and the last point keep their places.
        const Position count = length >> fractionBits;
        const double pointsPerValue = std::round((1001.0 * onePoint - 1) / (count - 1)) / onePoint;
        for (Position i = 0; i < count; ++i) {
            const double point = i * pointsPerValue;
            if (point < 3 || point > 997) continue;
            ASSERT_NEAR((*wave.Data)[i], Tone(point), 2) << rate << " at " << i;
        }
    }
}

TEST(ResampleCacheTest, AShortLoopIsRepeatedAndACopyThatDoesNotFitIsPassedOver) {
    const SampleRec looped{.Wave = MakeWave(1000, Tone, LoopEnum::forward, 300, 900)};
    const SampleRec huge{.Wave = MakeWave(100'000, Tone)};
    ResampleCache cache;
    cache.Count(huge, 21, 1 << 30);
    cache.Count(looped, 81, 10);
    cache.Count(looped, 60, 0);
    cache.Build();
    EXPECT_EQ(&cache.Fetch(huge, 21), &huge.Wave);
    EXPECT_EQ(&cache.Fetch(looped, 60), &looped.Wave);
    const WaveRec& copy = cache.Fetch(looped, 81);
    EXPECT_EQ(copy.RootFreq, 880000);
    EXPECT_EQ(copy.LoopEnd - copy.LoopStart, 1500 * onePoint);
    EXPECT_EQ(Play(copy, onePoint, 1200), Play(looped.Wave, 2 * onePoint, 1200));
}

TEST(TuningTest, TemperamentsBendTheScaleAroundItsTonic) {
    using enum TemperamentEnum;
    EXPECT_EQ(NoteFrequency(60), 261626);
    const std::tuple<TuningRec, int, int> cases[] = {
        {{equal}, 0, 8176},
        {{equal}, 127, 12543855},
        {{pure, 9}, 4, 10313},
        {{pythagorean}, 64, 331120},
        {{pythagorean, 9}, 69, 440000},
        {{meantone, 9}, 73, 550000},
        {{meantone, 9, true}, 78, 733333},
        {{pure, 9}, 64, 330000},
        {{pure, 9, true, true}, 69, 445500},
    };
    for (const auto& [tuning, note, frequency] : cases) EXPECT_EQ(TunedNoteFrequency(tuning, note), frequency);
}

}  // namespace
}  // namespace sonavo::synth
