#include "synth/bank/Instruments.h"

#include "synth/bank/SynthFilter.h"
#include "synth/resample/Resampler.h"

namespace sonavo::synth {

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
