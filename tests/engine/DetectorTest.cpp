#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "base/Rounding.h"
#include "engine/Detector.h"
#include "engine/Pitch.h"

namespace sonavo {
namespace {

constexpr double turn = 2 * std::numbers::pi;

using Signal = std::vector<double>;

struct TimbreRec {
    const char* Name;
    std::vector<double> Harmonics;
};

const TimbreRec timbres[] = {
    {"sine", {1}},
    {"sawtooth", {1, 1 / 2., 1 / 3., 1 / 4., 1 / 5., 1 / 6., 1 / 7., 1 / 8., 1 / 9., 1 / 10., 1 / 11., 1 / 12.}},
    {"vowel", {0.25, 1, 0.2, 0.3, 0.1}},
    {"missing fundamental", {0, 1, 0.8, 0.6, 0.4}},
};

constexpr int highestPitch = 55;

/// One window with a root mean square of 5000. The vibrato passes the frequency at the window's centre.
Signal Tone(double frequency, const TimbreRec& timbre, double vibratoCents = 0) {
    double power = 0;
    for (const double level : timbre.Harmonics) power += level * level / 2;
    Signal signal(windowSamples);
    double phase = 1;
    for (int index = 0; index < windowSamples; ++index) {
        const double cents = vibratoCents * std::sin(turn * 6 * (index - blockSamples) / sampleRate);
        phase += turn * frequency * std::exp2(cents / 1200) / sampleRate;
        for (int harmonic = 1; const double level : timbre.Harmonics) {
            signal[index] += 5000 * level / std::sqrt(power) * std::sin(harmonic++ * phase);
        }
    }
    return signal;
}

Signal Noise(double level, unsigned seed) {
    std::mt19937 random(seed);
    std::normal_distribution<double> normal(0, level);
    Signal signal(windowSamples);
    for (double& sample : signal) sample = normal(random);
    return signal;
}

Signal Mix(Signal one, const Signal& other) {
    for (int index = 0; index < windowSamples; ++index) one[index] += other[index];
    return one;
}

WindowRec Measure(const Signal& signal, double previousPeriod = 0) {
    std::array<int16_t, windowSamples> samples, smoothed;
    for (int index = 0; index < windowSamples; ++index) {
        samples[index] = static_cast<int16_t>(std::clamp(Nearest(signal[index]), -32768, 32767));
    }
    return MeasureWindow(samples, smoothed, previousPeriod);
}

double CentsOff(const Signal& signal, double frequency) {
    return std::abs(1200 * std::log2(Measure(signal).Frequency / frequency));
}

TEST(Detector, FindsEveryNoteOfItsRangeInEveryTimbre) {
    for (const TimbreRec& timbre : timbres) {
        for (int pitch = 0; pitch <= highestPitch; ++pitch) {
            SCOPED_TRACE(testing::Message() << timbre.Name << ", pitch " << pitch);
            const double frequency = PitchFrequency(pitch);
            const Signal steady = Tone(frequency, timbre);
            EXPECT_LT(CentsOff(steady, frequency), 3);
            EXPECT_LT(CentsOff(Mix(steady, Noise(5000 / 5.62, pitch)), frequency), 30) << "with noise 15 dB down";
            EXPECT_LT(CentsOff(Tone(frequency, timbre, 70), frequency), 30) << "with vibrato";
        }
    }
}

TEST(Detector, OneStrongHarmonicOfADeepVoiceDoesNotHoldItToAFractionOfThePeriod) {
    // What a small microphone leaves of a deep "oh": its fifth harmonic lies on the first formant.
    const TimbreRec thin{"thin microphone", {0.02, 0.12, 0.25, 0.13, 1, 0.06, 0.04, 0.04, 0.07, 0.2}};
    for (int pitch = 0; pitch < 20; ++pitch) {
        const double frequency = PitchFrequency(pitch);
        for (const double fraction : {0.4, 0.6}) {
            const double previousPeriod = fraction * sampleRate / 2 / frequency;
            const Signal noisy = Mix(Tone(frequency, thin), Noise(5000 / 5.62, pitch));
            EXPECT_NEAR(Measure(noisy, previousPeriod).Frequency, frequency, 1) << pitch << " " << fraction;
        }
    }
}

TEST(Detector, FindsADeepVoiceWhereverItsPulsesFall) {
    constexpr int period = 760;
    for (int shift = 0; shift < period; shift += 40) {
        Signal pulses(windowSamples);
        for (int index = 0; index < windowSamples; ++index) {
            const int age = (index + shift) % period;
            pulses[index] = 20000 * std::sin(turn * 600 * age / sampleRate) * std::exp(-age / 60.);
        }
        EXPECT_LT(CentsOff(pulses, 1.0 * sampleRate / period), 3) << shift;
    }
}

TEST(Detector, FollowsALeapOfAnOctave) {
    for (const auto& [from, to] : {std::pair{220., 440.}, {440., 220.}}) {
        for (const TimbreRec& timbre : timbres) {
            EXPECT_NEAR(Measure(Tone(to, timbre), sampleRate / 2 / from).Frequency, to, 1) << timbre.Name;
        }
    }
}

TEST(Detector, NoiseAndClapsHaveNoPitch) {
    for (unsigned seed = 0; seed < 60; ++seed) {
        EXPECT_FALSE(IsPitch(Measure(Noise(6000, seed)).Frequency)) << "noise " << seed;

        // Cupped hands ring at about 1 kHz for a few milliseconds.
        const int start = 300 + 50 * static_cast<int>(seed);
        const Signal burst = Noise(6000, seed);
        Signal clap = Noise(60, seed + 100);
        for (int age = 0; start + age < windowSamples; ++age) {
            const double ring = 16000 * std::sin(turn * (700 + 10 * seed) * age / sampleRate);
            clap[start + age] += (ring + burst[age]) * std::exp(-age / 220.);
        }
        EXPECT_FALSE(IsPitch(Measure(clap).Frequency)) << "clap " << seed;
    }
}

TEST(Detector, SaysWhyThereIsNoPitchAndAlwaysRebasesThePeak) {
    Signal faint = Tone(220, timbres[0]);
    for (double& sample : faint) sample /= 4;
    Signal step(windowSamples, -3000);
    std::fill(step.begin() + blockSamples, step.end(), 3000);

    const std::pair<Signal, PitchStatusEnum> cases[] = {
        {Signal(windowSamples), pitchTooQuiet},
        {faint, pitchPeakTooLow},
        {step, pitchTooFewEvents},
        {Noise(4000, 1), pitchNoPeriod},
    };
    for (auto [signal, status] : cases) {
        signal[100] = status == pitchTooQuiet || status == pitchPeakTooLow ? 2400 : 30000;
        const WindowRec window = Measure(signal);
        EXPECT_EQ(window.Status, status);
        EXPECT_EQ(window.FrequencyOrStatus(), static_cast<double>(status)) << "what the take keeps";
        EXPECT_EQ(window.PeakPosition, 100 - blockSamples);
    }
}

TEST(Detector, ThePeakIsThatOfTheRawSamplesAboutTheirOffset) {
    Signal click(windowSamples, 1000);
    click[3000] = -19000;
    const WindowRec window = Measure(click);
    EXPECT_NEAR(window.Peak, 20000, 10);
    EXPECT_EQ(window.PeakPosition, 3000 - blockSamples);
}

TEST(Detector, MarksOneRisingCrossingAPeriod) {
    const WindowRec tone = Measure(Tone(441, timbres[1]));
    std::vector<int> rising;
    for (int index = 0; index < windowSamples; ++index) {
        if (tone.PitchEventMarks[index] == eventRising) rising.push_back(index);
    }
    ASSERT_GE(rising.size(), 39u);
    for (std::size_t index = 1; index < rising.size(); ++index) EXPECT_NEAR(rising[index] - rising[index - 1], 100, 1);

    EXPECT_EQ(std::ranges::count(Measure(Signal(windowSamples)).PitchEventMarks, eventNone), windowSamples);
}

}  // namespace
}  // namespace sonavo
