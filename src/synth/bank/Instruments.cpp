#include "synth/bank/Instruments.h"

#include <algorithm>
#include <cmath>

#include "synth/bank/SynthFilter.h"
#include "synth/resample/Resampler.h"

namespace sonavo::synth {

void PreResampleSample(SampleRec& sample) {
    // Anything longer is left to be interpolated as it plays.
    constexpr int maxPoints = 1 << 19;
    const WaveRec& wave = sample.Wave;
    const int frequency = ScaledNoteFrequency(sample, *sample.NoteToUse);
    // The new length keeps its fraction; the points are those that it covers whole.
    const double length = std::rint(static_cast<double>(wave.DataLength) / StepRatio(wave, frequency));
    if (!(length < static_cast<double>(maxPoints) * onePoint)) return;
    const Position count = static_cast<Position>(length) >> fractionBits;
    if (count < 2) return;
    const Position step = std::max<Position>(std::llrint(static_cast<double>(wave.DataLength - 1) / (count - 1)), 1);
    sample.Wave = {
        .Data = std::make_shared<const Points>(ResampleWhole(wave, step, count)),
        .DataLength = static_cast<Position>(length),
        .RootFreq = frequency,
    };
    sample.Keys = {};
    sample.PreResampled = true;
}

const Instrument& Instruments::Melodic(int bank, int program) {
    const Instrument& instrument = LoadInstrument(bank, program, std::nullopt);
    return instrument.empty() ? LoadInstrument(0, program, std::nullopt) : instrument;
}

const Instrument& Instruments::Drum(int set, int key) {
    const Instrument& instrument = LoadInstrument(percussionBank, set, key);
    return instrument.empty() ? LoadInstrument(percussionBank, 0, key) : instrument;
}

const Instrument& Instruments::LoadInstrument(int bank, int program, std::optional<int> drumKey) {
    const auto [entry, isNew] = loaded_.try_emplace({bank, program, drumKey});
    Instrument& instrument = entry->second;
    if (!isNew) return instrument;
    for (RegionRec& region : FindRegions(bank_, bank, program, drumKey)) {
        SampleRec& sample = region.Sample;
        sample.Wave.Data = SoundOf(region);
        if (!sample.Wave.Data) continue;
        if (sample.NoteToUse && sample.Wave.Loop == LoopEnum::none) PreResampleSample(sample);
        instrument.push_back(std::move(sample));
    }
    return instrument;
}

std::shared_ptr<const Points> Instruments::SoundOf(const RegionRec& region) {
    const int filteredFor = antiAliasing_ ? region.Sample.Wave.SampleRate : 0;
    auto& known = sounds_[{region.Start, region.Size, filteredFor}];
    if (auto sound = known.lock()) return sound;
    auto points = ReadBankSound(file_, bank_, region.Start, region.Size);
    failed_ |= !points;
    if (!points) return nullptr;
    if (antiAliasing_) AntiAliasSample(*points, region.Sample.Wave.SampleRate, sampleRate);
    // The first of the silent points still counts as part of the wave.
    points->resize(points->size() + 1 + guardPoints);
    points->shrink_to_fit();
    auto sound = std::make_shared<const Points>(std::move(*points));
    known = sound;
    return sound;
}

}  // namespace sonavo::synth
