#include "synth/voice/Voice.h"

#include <cmath>
#include <numbers>

namespace sonavo::synth {
namespace {

constexpr int maxAmplitude = 8191;
constexpr int maxVibratoDepth = 384;
/// A vibrato that the channel asks for and the sample does not have runs at 5 Hz.
constexpr double standardVibratoRatio = sampleRate / (5.0 * vibratoCycle);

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
    const int depth = std::clamp(std::abs(own) + channel.VibratoDepthOffset + fromWheel, 1, maxVibratoDepth);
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
    voice.Status = voiceOff;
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
    factor *= VelocityCurve(channel.Mode, voice.Velocity);
    factor *= VolumeCurve(channel.Mode, controllers.Volume) * VolumeCurve(channel.Mode, controllers.Expression);
    factor *= DrumPartOf(voice, channel).Level;
    // A resonant filter gives back half of its peak.
    if (voice.Filter) factor *= std::pow(10, -ResonanceDb(*voice.Sample) / 2 / 20);
    voice.Left.Factor = factor * PanCurve(channel.Mode, 128 - voice.Panning);
    voice.Right.Factor = factor * PanCurve(channel.Mode, voice.Panning);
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
    channel.ResonanceOffsetDb = 0;
    // A drum's filter follows its own key's settings instead.
    if (channel.IsDrum) return;
    channel.CutoffFactor *= CutoffFactor(channel.CutoffParam);
    channel.ResonanceOffsetDb = ResonanceOffsetDb(channel.ResonanceParam);
}

void ApplyEnvelopeToAmp(VoiceRec& voice) {
    const double shape = voice.Loudness.Amplitude() * voice.Tremolo.Factor;
    for (SideRec* side : {&voice.Left, &voice.Right})
        side->Target = std::min(Trunc(side->Factor * shape), maxAmplitude);
    const bool silent = voice.Left.Target == 0 && voice.Right.Target == 0;
    if (voice.Loudness.Ended() || (voice.IsReleased() && silent)) voice.Status = voiceFree;
}

void ApplyVibratoToStep(VoiceRec& voice) {
    const VibratoRec& vibrato = voice.Vibrato;
    const double swing = std::sin(2 * std::numbers::pi * vibrato.Phase / vibratoCycle);
    const double ratio = CentsRatio(swing * vibrato.Shape.Depth * centsPerVibratoDepth);
    voice.Head.SampleIncrement = std::max(Trunc(voice.SteadyStep * ratio + 0.5), 1);
}

}  // namespace sonavo::synth
