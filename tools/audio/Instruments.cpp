#include "audio/Instruments.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numeric>
#include <stdexcept>

namespace sonavo::tools {
namespace {

constexpr double releaseSeconds = 0.06;
constexpr double highestPartialHertz = 9000;

struct PipeRec {
    double Richness;  ///< each harmonic against the one below it, at C5
    double EvenHarmonics;
    double AttackSeconds;
    double Breath;
    double Chiff;  ///< the extra breath of the attack
    double Tremolo;
};

constexpr PipeRec flute{0.40, 1.0, 0.045, 0.10, 0.5, 0.07};
constexpr PipeRec shortPipe{0.30, 0.3, 0.015, 0.05, 0.9, 0.02};

/// Low notes are richer, as on the real instrument; that also lets small loudspeakers carry them.
std::vector<double> PipeHarmonics(const PipeRec& pipe, double hertz) {
    const double ratio = std::min(0.72, pipe.Richness * std::pow(523 / hertz, 0.33));
    std::vector<double> levels;
    for (int k = 1; k <= 14 && k * hertz < highestPartialHertz; ++k) {
        levels.push_back(std::pow(ratio, k - 1) * (k % 2 == 0 ? pipe.EvenHarmonics : 1));
    }
    return levels;
}

/// The vibrato is one of breath, in loudness and colour, and leaves the pitch alone.
Signal PipeNote(const PipeRec& pipe, int pitch, double seconds) {
    const double hertz = Hertz(pitch);
    const std::vector<double> levels = PipeHarmonics(pipe, hertz);
    Noise noise(pitch);
    Resonator edge(1800 + hertz, 1800);
    Resonator tube(2 * hertz, 120);
    Signal note(SampleCount(seconds));
    for (std::size_t i = 0; i < note.size(); ++i) {
        const double time = static_cast<double>(i) / sampleRate;
        const double swell =
            pipe.Tremolo * std::min(1.0, time / 0.7) * std::sin(twoPi * 4.9 * time + std::sin(2 * time));
        const double pressure = 1 + swell - 0.5 * std::exp(-time / pipe.AttackSeconds);
        // Raising the pressure to the power of the harmonic's number makes the upper ones bloom last and sway most.
        const std::complex<double> step = std::polar(std::sqrt(pressure), twoPi * hertz * time);
        std::complex<double> partial = std::sqrt(pressure);
        double tone = 0;
        for (const double level : levels) {
            partial *= step;
            tone += level * partial.imag();
        }
        const double air = noise.Next();
        const double breath = pipe.Breath + pipe.Chiff * std::exp(-time / 0.04);
        note[i] = static_cast<float>(tone + breath * (0.6 * edge.Filter(air) + 2 * tube.Filter(air)));
    }
    FadeEnds(note, pipe.AttackSeconds, releaseSeconds);
    SetLoudness(note, speechLoudness);
    return note;
}

/// One period of a string just let go: a triangle with its corner at the finger, roughened by the nail.
std::vector<double> PluckShape(std::size_t length, int seed) {
    constexpr double pluckPoint = 0.17;
    Noise noise(seed);
    std::vector<double> shape(length);
    double smoothed = 0;
    for (std::size_t i = 0; i < length; ++i) {
        const double position = static_cast<double>(i) / length;
        const double force = position < pluckPoint ? 1 - pluckPoint : -pluckPoint;  // the triangle's slope
        smoothed += 0.25 * (force + 0.25 * noise.Next() - smoothed);
        shape[i] = smoothed;
    }
    const double mean = std::accumulate(shape.begin(), shape.end(), 0.0) / length;
    for (double& value : shape) value -= mean;
    return shape;
}

/// A delay line fed back through a gentle low-pass filter, with an all-pass filter for the fraction of a sample.
Signal PluckedString(int pitch, double seconds) {
    constexpr double ringSeconds = 2.2;  // to fall to a third
    const double hertz = Hertz(pitch);
    const double period = sampleRate / hertz;
    const double damping = std::min(0.25, 40 / hertz);  // the low-pass filter is symmetric and delays one sample
    const auto length = static_cast<std::size_t>(period - 1.5);
    const double fraction = period - 1 - length;
    const double allPass = (1 - fraction) / (1 + fraction);
    const double loss = std::exp(-1 / (hertz * ringSeconds));

    std::vector<double> line = PluckShape(length, pitch);
    double previous = 0, beforePrevious = 0, allPassState = 0;
    Signal string(SampleCount(seconds));
    for (std::size_t i = 0, at = 0; i < string.size(); ++i, at = at + 1 == length ? 0 : at + 1) {
        const double value = line[at];
        const double damped = loss * (damping * (value + beforePrevious) + (1 - 2 * damping) * previous);
        beforePrevious = previous;
        previous = value;
        line[at] = allPass * damped + allPassState;
        allPassState = damped - allPass * line[at];
        string[i] = static_cast<float>(value);
    }
    FadeEnds(string, 0.002, 0);
    return string;
}

/// Adds the resonances of the air in the body and of its top, and damps the strings at the end.
Signal ThroughGuitarBody(Signal strings, double peak) {
    Resonator air(105, 40), top(210, 70), back(420, 160);
    for (float& sample : strings) {
        sample += static_cast<float>(0.8 * air.Filter(sample) + 0.9 * top.Filter(sample) + 0.5 * back.Filter(sample));
    }
    FadeEnds(strings, 0, std::max(releaseSeconds, Seconds(strings) / 10));
    if (Peak(strings) > 0) Scale(strings, peak / Peak(strings));
    return strings;
}

/// The root on a bass string, a second bass note, and the chord's four tones in close position from G3 upward.
std::vector<int> GuitarVoicing(const ChordQualityRec& quality, int root) {
    constexpr int c2 = 3, e2 = 7, g3 = 22;
    const auto from = [&](int lowest, int tone) { return lowest + (c2 + root + tone - lowest + 48) % 12; };
    std::vector<int> pitches{from(e2, 0), from(e2, 0) + quality.Tones[2]};
    for (const int tone : quality.Tones) pitches.push_back(tone == 12 ? from(e2, 0) + 12 : from(g3, tone));
    std::ranges::sort(pitches);
    pitches.erase(std::unique(pitches.begin(), pitches.end()), pitches.end());
    return pitches;
}

}  // namespace

Signal FluteNote(int pitch, double seconds) { return PipeNote(flute, pitch, seconds); }

Signal ShortFluteNote(int pitch, double seconds) { return PipeNote(shortPipe, pitch, seconds); }

Signal SineNote(int pitch, double seconds) {
    const double step = twoPi * Hertz(pitch) / sampleRate;
    Signal note(SampleCount(seconds));
    for (std::size_t i = 0; i < note.size(); ++i) note[i] = static_cast<float>(std::sin(step * i));
    Scale(note, speechLoudness * std::numbers::sqrt2);
    FadeEnds(note, 0.015, releaseSeconds);
    return note;
}

Signal GuitarNote(int pitch, double seconds) { return ThroughGuitarBody(PluckedString(pitch, seconds), 0.35); }

Signal GuitarChord(SoundEnum chord, double seconds) {
    constexpr double secondsBetweenStrings = 0.011;
    const ChordQualityRec* quality = ChordQualityOf(chord);
    if (!quality) throw std::invalid_argument("sound " + std::to_string(chord) + " is no chord");
    Signal strum;
    double start = 0;
    for (const int pitch : GuitarVoicing(*quality, chord - quality->OnC)) {
        MixInto(strum, PluckedString(pitch, seconds - start), start);
        start += secondsBetweenStrings;
    }
    return ThroughGuitarBody(std::move(strum), 0.55);
}

Signal Click(SoundEnum click) {
    struct ModeRec {
        double Ratio, Level, Seconds;
    };
    constexpr ModeRec modes[] = {{1, 1, 0.012}, {1.59, 0.5, 0.007}, {2.71, 0.35, 0.004}, {4.2, 0.2, 0.002}};
    // All lie above the singing range, so that a click in the microphone is not taken for a note.
    const double hertz = click == countNumClick ? 1500 : click == countAndClick ? 1950 : 2400;
    const double peak = click == countNumClick ? 0.6 : click == countAndClick ? 0.4 : 0.27;
    Signal block(SampleCount(0.07));
    for (std::size_t i = 0; i < block.size(); ++i) {
        const double time = static_cast<double>(i) / sampleRate;
        for (const ModeRec& mode : modes) {
            block[i] += mode.Level * std::exp(-time / mode.Seconds) * std::sin(twoPi * hertz * mode.Ratio * time);
        }
    }
    FadeEnds(block, 0, 0.02);
    Scale(block, peak / Peak(block));
    return block;
}

Signal WaterDrop() {
    Signal drop(SampleCount(0.18));
    for (std::size_t i = 0; i < drop.size(); ++i) {
        // The bubble's pitch rises as it nears the surface.
        const double time = static_cast<double>(i) / sampleRate;
        const double cycles = 420 * (std::exp(14 * time) - 1) / 14;
        drop[i] = static_cast<float>(0.6 * std::exp(-time / 0.035) * std::sin(twoPi * cycles));
    }
    FadeEnds(drop, 0.002, 0.05);
    return drop;
}

}  // namespace sonavo::tools
