#include "synth/bank/Regions.h"

#include <algorithm>
#include <cmath>

#include "synth/bank/Sf1Convert.h"

namespace sonavo::synth {
namespace {

/// Far more than any real instrument has; zones multiply, so a damaged bank could ask for billions.
constexpr std::size_t maxZones = 4096;

bool IsKey(int value) { return value >= 0 && value < noteCount; }

/// The envelope's delay is rounded to a frame, the oscillators' delays are cut to one.
double DelaySeconds(int timecents) { return timecents == instantTime ? 0 : CentsRatio(timecents); }
int DelayFrames(int timecents) { return Nearest(DelaySeconds(timecents) * sampleRate); }
int LfoDelayFrames(int timecents) { return Trunc(DelaySeconds(timecents) * sampleRate); }

/// The rate that covers `height`, of 65535 in all, in the given time.
int EnvelopeRateFromTimecents(int height, int timecents) {
    if (timecents == instantTime) return maxEnvelopeLevel + 1;
    const double rate = static_cast<double>(std::max(height, 1) << 14) * controlRatio / sampleRate;
    return std::clamp(Trunc(rate / CentsRatio(timecents)), 1, maxEnvelopeLevel);
}

EnvelopeShapeRec EnvelopeOf(const GenTableRec& zone) {
    constexpr int top = 65535;
    constexpr int highestSustain = 65533;
    const int sustain = (1000 - std::clamp(zone[genVolEnvSustain], 0, 1000)) * highestSustain / 1000;
    return {
        .DelayFrames = DelayFrames(zone[genVolEnvDelay]),
        .AttackRate = EnvelopeRateFromTimecents(top, zone[genVolEnvAttack]),
        .HoldRate = EnvelopeRateFromTimecents(1, zone[genVolEnvHold]),
        .DecayRate = EnvelopeRateFromTimecents(highestSustain - sustain, zone[genVolEnvDecay]),
        .ReleaseRate = EnvelopeRateFromTimecents(top, zone[genVolEnvRelease]),
        .SustainLevel = sustain << 14,
        .HoldKeyFollow = zone[genKeyToVolEnvHold],
        .DecayKeyFollow = zone[genKeyToVolEnvDecay],
    };
}

/// Absolute cents count from the lowest MIDI note.
double CentsToHz(int cents) { return 8.176 * CentsRatio(cents); }

/// An oscillator whose frequency is not given stands still.
int LfoFrequency(const GenTableRec& zone, GeneratorEnum frequency) {
    return zone.Has(frequency) ? Trunc(1000 * CentsToHz(zone[frequency])) : 0;
}

TremoloShapeRec TremoloOf(const GenTableRec& zone) {
    if (!zone.Has(genModLfoToVolume)) return {};
    const int centibels = zone[genModLfoToVolume];
    const int depth = Trunc((1 - std::pow(10, -std::abs(centibels) / 200.0)) * 256);
    return {
        .Depth = centibels < 0 ? -depth : depth,
        .PhaseIncrement = Trunc(LfoFrequency(zone, genModLfoFrequency) * (sampleRate / 1000.0)) / 32 / controlRatio,
        .DelayFrames = LfoDelayFrames(zone[genModLfoDelay]),
    };
}

VibratoShapeRec VibratoOf(const GenTableRec& zone) {
    if (!zone.Has(genVibLfoToPitch)) return {};
    const double millihertz = std::max(LfoFrequency(zone, genVibLfoFrequency), 1);
    return {
        .Depth = std::clamp(Trunc(zone[genVibLfoToPitch] / centsPerVibratoDepth), -255, 255),
        .ControlRatio = Trunc(sampleRate * 1000.0 / (millihertz * vibratoCycle)),
        .DelayFrames = LfoDelayFrames(zone[genVibLfoDelay]),
    };
}

/// There is no modulation envelope, so the filter stays where that envelope would open it to.
int CutoffOf(const GenTableRec& zone) {
    const int cents = zone[genFilterCutoff];
    if (!zone.Has(genFilterCutoff) || cents < 1500 || cents > 13500) return 0;
    const int hertz = Nearest(CentsToHz(cents));
    const int opening = zone[genModEnvToCutoff];
    return opening > 0 ? std::min(Nearest(hertz * CentsRatio(opening)), 20000) : hertz;
}

int PanningOf(const GenTableRec& zone, const SFSampleInfo& header) {
    const int pan = std::clamp(zone[genPan], -500, 500);
    if (header.Type == sampleMono || pan != 0) return (pan + 500) * 127 / 1000;
    return header.Type == sampleRight ? 127 : 0;
}

struct RootRec {
    int Key = 60;
    /// Raises the pitch at which the recording is played.
    int TuneCents = 0;
};

RootRec RootOf(const GenTableRec& zone, const SFSampleInfo& header, int version) {
    // A recording without a pitch says 255, and is played as if it were middle C.
    RootRec root{IsKey(header.OriginalKey) ? header.OriginalKey : 60, header.CorrectionCents};
    if (version == 1 && zone.Has(genVersion1Pitch)) {
        const int cents = zone[genVersion1Pitch];
        root.Key = Nearest(cents / 100.0);
        root.TuneCents = root.Key * 100 - cents;
    }
    if (IsKey(zone[genRootKey])) root.Key = zone[genRootKey];
    if (root.Key >= zone.Range(genKeyRange).High + 60) root.Key -= 60;
    root.TuneCents += zone[genCoarseTune] * 100 + zone[genFineTune];
    // The pitch stays where the modulation envelope would sustain it.
    root.TuneCents += Trunc(zone[genModEnvToPitch] * (1000.0 - zone[genModEnvSustain]) / 1000 + 0.5);
    return root;
}

void SetPitch(SampleRec& sample, RootRec root) {
    constexpr int stepsPerKey = 256;
    const int steps = Trunc(0.5 - root.TuneCents * static_cast<double>(stepsPerKey) / 100);
    const int fine = FloorMod(steps, stepsPerKey);
    const int key = root.Key + (steps - fine) / stepsPerKey;
    sample.ScaleFreq = std::clamp(key, 0, noteCount - 1);
    const double beyondScaleFreq = key - sample.ScaleFreq + static_cast<double>(fine) / stepsPerKey;
    sample.Wave.RootFreq = Trunc(NoteFrequency(sample.ScaleFreq) * SemitoneRatio(beyondScaleFreq) + 0.5);
}

void SetExtent(RegionRec& region, const GenTableRec& zone, const SFSampleInfo& header) {
    constexpr int loopAlways = 1;
    constexpr int loopAndDropTail = 3;
    const auto offset = [&](GeneratorEnum coarse, GeneratorEnum fine) { return zone[coarse] * 32768 + zone[fine]; };
    region.Start = header.Start + offset(genStartCoarseOffset, genStartOffset);
    region.Size = header.End + offset(genEndCoarseOffset, genEndOffset) - region.Start;

    const int64_t length = region.Size + 1;
    int64_t loopStart = header.LoopStart + offset(genLoopStartCoarseOffset, genLoopStartOffset) - region.Start;
    int64_t loopEnd =
        std::min(header.LoopEnd + offset(genLoopEndCoarseOffset, genLoopEndOffset) - region.Start, length);
    const int mode = zone[genSampleModes];
    const bool loops = mode == loopAlways || mode == loopAndDropTail;
    if (!loops || loopStart < 0 || loopStart >= loopEnd) {
        loopStart = region.Size;
        loopEnd = length;
    }
    WaveRec& wave = region.Sample.Wave;
    wave.Loop = loops ? LoopEnum::forward : LoopEnum::none;
    wave.DataLength = (mode == loopAndDropTail ? loopEnd : length) * onePoint;
    wave.LoopStart = loopStart * onePoint;
    wave.LoopEnd = loopEnd * onePoint;
    wave.SampleRate = std::clamp(header.Rate, 400, 50000);
}

std::optional<RegionRec> MakeRegion(const SFInfo& bank, const GenTableRec& zone, std::optional<int> drumKey) {
    const auto index = static_cast<uint16_t>(zone[genSampleId]);
    if (index >= bank.Samples.size() || bank.Samples[index].Type & sampleInRom) return std::nullopt;
    const SFSampleInfo& header = bank.Samples[index];
    RegionRec region{SampleRec{
        .Keys = zone.Range(genKeyRange),
        .Velocities = zone.Range(genVelocityRange),
        .NoteToUse = IsKey(zone[genFixedKey]) ? zone[genFixedKey] : drumKey,
        .ScaleFactor = Trunc(zone[genScaleTuning] * normalScale / 100.0 + 0.5),
        .Volume = std::exp2(-std::clamp(zone[genAttenuation], 0, 960) / 160.0),
        .Panning = PanningOf(zone, header),
        .CutoffFreq = CutoffOf(zone),
        .Resonance = zone[genFilterQ],
        .Envelope = EnvelopeOf(zone),
        .Tremolo = TremoloOf(zone),
        .Vibrato = VibratoOf(zone),
        .SampleIndex = index,
        .SampleType = header.Type,
        .SampleLink = header.Link,
    }};
    SetExtent(region, zone, header);
    SetPitch(region.Sample, RootOf(zone, header, bank.Version));
    const bool insideSound = region.Start >= 0 && region.Size > 0 && region.Start + region.Size <= bank.SoundPoints;
    if (!insideSound || region.Sample.Wave.RootFreq <= 0) return std::nullopt;
    return region;
}

bool Plays(const GenTableRec& zone, std::optional<int> drumKey) {
    const RangeRec keys = zone.Range(genKeyRange);
    return keys.IsValid() && zone.Range(genVelocityRange).IsValid() && (!drumKey || keys.Contains(*drumKey));
}

/// Adds the zones of the instrument that `outer` names. One of those may name a further instrument, but that is all.
void CollectZones(const SFInfo& bank, const GenTableRec& outer, std::optional<int> drumKey, bool nested, Zones& found) {
    const auto index = static_cast<uint16_t>(outer[genInstrument]);
    if (!outer.Has(genInstrument) || index >= bank.Instruments.size()) return;
    for (const GenTableRec& inner : bank.Instruments[index]) {
        if (found.size() == maxZones) return;
        const bool playsSample = inner.Has(genSampleId);
        const GenTableRec zone =
            bank.Version == 1 ? MergeVersion1Zones(inner, outer) : MergeZones(inner, outer, playsSample);
        if (!Plays(zone, drumKey)) continue;
        if (playsSample) {
            found.push_back(bank.Version == 1 ? ConvertSf1Zone(zone) : zone);
        } else if (inner.Has(genInstrument) && !nested) {
            CollectZones(bank, zone, drumKey, true, found);
        }
    }
}

}  // namespace

std::vector<RegionRec> FindRegions(const SFInfo& bank, int bankNumber, int program, std::optional<int> drumKey) {
    Zones zones;
    for (const SFPresetHdr& preset : bank.Presets) {
        if (preset.Bank != bankNumber || preset.Program != program) continue;
        for (const GenTableRec& layer : preset.Layers) CollectZones(bank, layer, drumKey, false, zones);
    }
    std::vector<RegionRec> regions;
    for (const GenTableRec& zone : zones) {
        if (auto region = MakeRegion(bank, zone, drumKey)) regions.push_back(std::move(*region));
    }
    std::ranges::stable_sort(regions, {}, &RegionRec::Start);
    return regions;
}

}  // namespace sonavo::synth
