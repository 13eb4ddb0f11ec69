/// What a voice plays: a recording and how to play it, in the synthesizer's own units.
#pragma once

#include <optional>
#include <vector>

#include "synth/bank/SynthBankFile.h"
#include "synth/basics/FixedPoint.h"
#include "synth/basics/Tuning.h"
#include "synth/resample/Wave.h"

namespace sonavo::synth {

/// An envelope's level runs up to this.
constexpr int maxEnvelopeLevel = (1 << 30) - 1;
constexpr int attackPeak = 65535 << 14;
constexpr int holdEnd = 65534 << 14;

/// Rates are changes of level in one control step.
struct EnvelopeShapeRec {
    int DelayFrames = 0;
    int AttackRate = 0;
    int HoldRate = 0;
    int DecayRate = 0;
    int ReleaseRate = 0;
    int SustainLevel = 0;
    /// Cents by which a stage quickens with each key above middle C.
    int HoldKeyFollow = 0;
    int DecayKeyFollow = 0;
};

/// A cycle of the tremolo has this many phases.
constexpr int tremoloCycle = 32 * 1024;

struct TremoloShapeRec {
    int Depth = 0;           ///< In 1/1024 of the amplitude.
    int PhaseIncrement = 0;  ///< In each control step; 0 is no tremolo.
    int DelayFrames = 0;
};

/// The pitch moves this many times in a cycle of the vibrato.
constexpr int vibratoCycle = 64;
constexpr double centsPerVibratoDepth = 400.0 / 256;

struct VibratoShapeRec {
    int Depth = 0;
    int ControlRatio = 0;  ///< 0 is no vibrato.
    int DelayFrames = 0;
};

/// The ScaleFactor of an instrument with a semitone from key to key.
constexpr int normalScale = 1024;

struct SampleRec {
    WaveRec Wave;
    RangeRec Keys;
    RangeRec Velocities;
    /// Sounds in place of the key that was struck.
    std::optional<int> NoteToUse;
    /// The wave has been resampled for NoteToUse.
    bool PreResampled = false;
    /// The key that keeps its pitch whatever the ScaleFactor.
    int ScaleFreq = 60;
    int ScaleFactor = normalScale;

    double Volume = 1;
    int Panning = 64;
    int CutoffFreq = 0;  ///< 0 is no filter.
    int Resonance = 0;   ///< Tenths of a decibel.
    EnvelopeShapeRec Envelope;
    TremoloShapeRec Tremolo;
    VibratoShapeRec Vibrato;

    /// The recording's number in the bank, its kind, and the number of its stereo partner.
    int SampleIndex = 0;
    uint16_t SampleType = sampleMono;
    int SampleLink = 0;
};

/// A melodic preset, or one key of a drum set.
using Instrument = std::vector<SampleRec>;

/// By how much the sample's scale stretches the note away from its usual pitch.
inline double ScaleRatio(const SampleRec& sample, int note) {
    return SemitoneRatio((note - sample.ScaleFreq) * static_cast<double>(sample.ScaleFactor - normalScale) /
                         normalScale);
}

inline int ScaledNoteFrequency(const SampleRec& sample, int note) {
    return Trunc(NoteFrequency(note) * ScaleRatio(sample, note) + 0.5);
}

}  // namespace sonavo::synth
