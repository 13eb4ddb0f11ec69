#include "synth/voice/Voice.h"

#include <array>
#include <cmath>
#include <numbers>

namespace sonavo::synth {
namespace {

constexpr int maxAmplitude = 8191;
constexpr int maxVibratoDepth = 384;
/// A vibrato that the channel asks for and the sample does not have runs at 5 Hz.
constexpr double standardVibratoRatio = sampleRate / (5.0 * vibratoCycle);

/// The right side's share at each pan position, in 1/128; the left side reads it backwards.
constexpr std::array<double, 129> scPanTable = {
    0,          0,          0.999479,   2.011744,   3.036530,   4.073569,   5.122593,   6.183332,   7.255517,
    8.338874,   9.433131,   10.538014,  11.653247,  12.778552,  13.913653,  15.058271,  16.212123,  17.374930,
    18.546409,  19.726275,  20.914243,  22.110027,  23.313339,  24.523890,  25.741391,  26.965550,  28.196074,
    29.432671,  30.675045,  31.922900,  33.175939,  34.433863,  35.696373,  36.963168,  38.233946,  39.508403,
    40.786235,  42.067137,  43.350800,  44.636918,  45.925181,  47.215278,  48.506897,  49.799726,  51.093451,
    52.387755,  53.682323,  54.976837,  56.270977,  57.564424,  58.856855,  60.147950,  61.437382,  62.724829,
    64.009963,  65.292456,  66.571981,  67.848208,  69.120804,  70.389439,  71.653778,  72.913487,  74.168230,
    75.417670,  76.661468,  77.899286,  79.130781,  80.355614,  81.573439,  82.783913,  83.986691,  85.181425,
    86.367767,  87.545369,  88.713880,  89.872949,  91.022222,  92.161346,  93.289965,  94.407723,  95.514263,
    96.609225,  97.692249,  98.762975,  99.821039,  100.866079, 101.897729, 102.915623, 103.919394, 104.908673,
    105.883091, 106.842276, 107.785858, 108.713461, 109.624713, 110.519236, 111.396655, 112.256590, 113.098663,
    113.922493, 114.727699, 115.513896, 116.280702, 117.027730, 117.754595, 118.460908, 119.146280, 119.810321,
    120.452639, 121.072843, 121.670538, 122.245328, 122.796819, 123.324612, 123.828308, 124.307509, 124.761812,
    125.190815, 125.594115, 125.971307, 126.321986, 126.645744, 126.942172, 127.210862, 127.451402, 127.663381,
    127.846385, 128.000000, 128};

/// Velocity, volume and expression each lose 10 dB when they are halved.
double PowerCurve(int value) { return maxValue * std::pow(static_cast<double>(value) / maxValue, 1.66096404744); }

double CutoffFactor(int parameter) { return std::pow(1.26, parameter / 8.0); }
double ResonanceOffsetDb(int parameter) { return 0.2393 * parameter; }
double ResonanceDb(const SampleRec& sample) { return std::max(sample.Resonance / 10.0 - 3.01, 0.0); }

/// A melodic channel has no use for its drum parts.
const DrumPartRec& DrumPartOf(const VoiceRec& voice, const ChannelRec& channel) {
    static constexpr DrumPartRec neutral;
    return channel.IsDrum ? channel.DrumParts[voice.Note] : neutral;
}

double CutoffHz(const VoiceRec& voice, const ChannelRec& channel) {
    return voice.Sample->CutoffFreq * channel.CutoffFactor * CutoffFactor(DrumPartOf(voice, channel).CutoffParam);
}

void InitVoiceVibrato(VoiceRec& voice, const ChannelRec& channel) {
    VibratoShapeRec& shape = voice.Vibrato.Shape;
    shape = voice.Sample->Vibrato;
    shape.DelayFrames = Trunc(static_cast<double>(shape.DelayFrames) + channel.VibratoDelayOffset);
    if (channel.VibratoRateFactor == 1 && channel.VibratoDepthOffset == 0) return;
    const double frames = shape.ControlRatio != 0 ? shape.ControlRatio : standardVibratoRatio;
    shape.ControlRatio = Trunc(frames * channel.VibratoRateFactor);
}

void RecomputeVibrato(VoiceRec& voice, const ChannelRec& channel) {
    VibratoShapeRec& shape = voice.Vibrato.Shape;
    const int wheel = channel.Controllers.ModulationWheel;
    if (wheel > 0) {
        if (shape.ControlRatio == 0) shape.ControlRatio = Trunc(standardVibratoRatio * channel.VibratoRateFactor);
        shape.DelayFrames = 0;
    }
    const int own = voice.Sample->Vibrato.Depth;
    const int fromWheel = Nearest(wheel * channel.ModulationCents / centsPerVibratoDepth / maxValue);
    const int depth = std::clamp(std::abs(own) + channel.VibratoDepthOffset + fromWheel, 0, maxVibratoDepth);
    shape.Depth = own < 0 ? -depth : depth;
}

/// The wheel and the tunings together, in steps of 1/256 of a semitone.
double BendRatio(const VoiceRec& voice, const ChannelRec& channel) {
    const DrumPartRec& drum = DrumPartOf(voice, channel);
    const int coarse = channel.Parameters[paramCoarseTuning] - centre + drum.Coarse;
    const int fine = channel.Parameters[paramFineTuning] - centre + drum.Fine;
    const int wheel = (channel.Controllers.PitchBend - pitchWheelCentre) * channel.Parameters[paramBendRange];
    const int steps = (wheel + (coarse * 64 + fine) * 128) / 32;
    return SemitoneRatio(steps / 256.0);
}

}  // namespace

void StartVoice(VoiceRec& voice, const ChannelRec& channel) {
    const SampleRec& sample = *voice.Sample;
    voice.StartDelay = sample.Envelope.DelayFrames;
    voice.Tremolo.DelayFrames = sample.Tremolo.DelayFrames;
    InitVoiceVibrato(voice, channel);
    // A filter that is wide open as the note begins is left out for good.
    if (sample.CutoffFreq != 0 && Nearest(CutoffHz(voice, channel)) <= VoiceFilter::maxCutoffHz) voice.Filter.emplace();
    RecomputeFilter(voice, channel);
    RecomputeFrequency(voice, channel);
    RecomputePanning(voice, channel);
}

void FinishNote(VoiceRec& voice) {
    voice.Status = vsOff;
    voice.Loudness.Release();
    ApplyEnvelopeToAmp(voice);
}

void RecomputeFrequency(VoiceRec& voice, const ChannelRec& channel) {
    RecomputeVibrato(voice, channel);
    voice.SteadyStep = StepRatio(*voice.Wave, Trunc(voice.OrigFrequency * BendRatio(voice, channel))) * onePoint;
    ApplyVibratoToStep(voice);
}

void RecomputeAmplitude(VoiceRec& voice, const ChannelRec& channel) {
    constexpr double masterVolume = 0.7;
    constexpr double roomForEffects = 1.35 * 0.55;
    constexpr double toMixAmplitude = 1.0 / (1 << 15);
    const ControllersRec& controllers = channel.Controllers;
    double factor = masterVolume * roomForEffects * toMixAmplitude * voice.Sample->Volume;
    factor *= PowerCurve(voice.Velocity) * PowerCurve(controllers.Volume) * PowerCurve(controllers.Expression);
    factor *= DrumPartOf(voice, channel).Level;
    // A resonant filter gives back half of its peak.
    if (voice.Filter) factor *= std::pow(10, -ResonanceDb(*voice.Sample) / 2 / 20);
    voice.Left.Factor = factor * scPanTable[128 - voice.Panning];
    voice.Right.Factor = factor * scPanTable[voice.Panning];
    ApplyEnvelopeToAmp(voice);
}

void RecomputePanning(VoiceRec& voice, const ChannelRec& channel) {
    const int own = DrumPartOf(voice, channel).Panning.value_or(voice.Sample->Panning);
    voice.Panning = std::clamp(own + channel.Panning - centre, 0, maxValue);
    RecomputeAmplitude(voice, channel);
}

void RecomputeFilter(VoiceRec& voice, const ChannelRec& channel) {
    if (!voice.Filter) return;
    const double offsetDb = channel.ResonanceOffsetDb + ResonanceOffsetDb(DrumPartOf(voice, channel).ResonanceParam);
    voice.Filter->Tune(CutoffHz(voice, channel), ResonanceDb(*voice.Sample) + offsetDb);
}

void ComputeChannelFilter(ChannelRec& channel, int note) {
    const double softening = note < 50 ? 0.25 : 0.2;
    channel.CutoffFactor = 1 - softening * channel.SoftPedal / maxValue;
    if (channel.IsDrum) return;
    channel.CutoffFactor *= CutoffFactor(channel.CutoffParam);
    channel.ResonanceOffsetDb = ResonanceOffsetDb(channel.ResonanceParam);
}

void ApplyEnvelopeToAmp(VoiceRec& voice) {
    const double shape = voice.Loudness.Amplitude() * voice.Tremolo.Factor;
    for (SideRec* side : {&voice.Left, &voice.Right})
        side->Target = std::min(Trunc(side->Factor * shape), maxAmplitude);
    const bool silent = voice.Left.Target == 0 && voice.Right.Target == 0;
    if (voice.Loudness.Ended() || (voice.IsReleased() && silent)) voice.Status = vsFree;
}

void ApplyVibratoToStep(VoiceRec& voice) {
    const VibratoRec& vibrato = voice.Vibrato;
    const double swing = std::sin(2 * std::numbers::pi * vibrato.Phase / vibratoCycle);
    const double ratio = CentsRatio(swing * vibrato.Shape.Depth * centsPerVibratoDepth);
    voice.Head.SampleIncrement = std::max(Trunc(voice.SteadyStep * ratio + 0.5), 1);
}

}  // namespace sonavo::synth
