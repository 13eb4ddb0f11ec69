#include "synth/player/ResampleCache.h"

#include <cmath>

#include "synth/resample/Resampler.h"

namespace sonavo::synth {
namespace {

/// A copy before it is made. Its measures are whole points.
struct PlanRec {
    int Frequency = 0;
    Position Step = 0;
    Position Length = 0;
    Position LoopStart = 0;
    Position LoopEnd = 0;
};

std::optional<PlanRec> SampleResampleInfo(const SampleRec& sample, int note) {
    // A copy's loop is cut to whole points; repeating a short one until it is this long keeps it in tune.
    constexpr int minLoopPoints = 1024;
    const WaveRec& wave = sample.Wave;
    const int frequency = ScaledNoteFrequency(sample, sample.NoteToUse.value_or(note));
    const Position step = Trunc(StepRatio(wave, frequency) * onePoint);
    if (step < 1) return std::nullopt;
    PlanRec plan{frequency, step, (wave.DataLength + step / 2) / step, wave.LoopStart / step, wave.LoopEnd / step};
    if (wave.Loop == LoopEnum::forward && plan.LoopEnd - plan.LoopStart < minLoopPoints) {
        const Position loop = wave.LoopEnd - wave.LoopStart;
        const Position repeats = minLoopPoints * step / loop + 1;
        const Position loopEnd = (wave.LoopEnd + repeats * loop) / step;
        plan.Length += loopEnd - plan.LoopEnd;
        plan.LoopEnd = loopEnd;
    }
    if (plan.Length < 1) return std::nullopt;
    return plan;
}

/// Fades the loop's end into what leads up to its start, so that the jump back makes no click.
void ConnectLoop(Points& points, Position start, Position end) {
    const Position fade = std::min({Position{256}, start, end - start});
    for (Position i = 0; i < fade; ++i) {
        int16_t& point = points[end - fade + i];
        point = static_cast<int16_t>(((fade - i) * point + i * points[start - fade + i]) / fade);
    }
    points[end] = points[start];
}

WaveRec CacheResampleNode(const WaveRec& wave, const PlanRec& plan) {
    Points points = ResampleWhole(wave, plan.Step, plan.Length);
    if (wave.Loop == LoopEnum::forward) ConnectLoop(points, plan.LoopStart, plan.LoopEnd);
    return {
        .Data = std::make_shared<const Points>(std::move(points)),
        .DataLength = plan.Length * onePoint,
        .Loop = wave.Loop,
        .LoopStart = plan.LoopStart * onePoint,
        .LoopEnd = plan.LoopEnd * onePoint,
        .RootFreq = plan.Frequency,
    };
}

}  // namespace

void ResampleCache::Count(const SampleRec& sample, int note, int64_t frames) {
    const bool steady = sample.Vibrato.ControlRatio == 0 && sample.Wave.Loop != LoopEnum::backAndForth;
    if (sample.PreResampled || !steady || frames <= 0) return;
    const auto plan = SampleResampleInfo(sample, note);
    if (!plan) return;
    const auto [place, isNew] = index_.try_emplace({&sample, note}, entries_.size());
    if (isNew) entries_.push_back({&sample, note});
    entries_[place->second].HeardFrames += sample.Wave.Loop == LoopEnum::none ? std::min(frames, plan->Length) : frames;
}

void ResampleCache::Build() {
    std::vector<std::pair<EntryRec*, PlanRec>> candidates;
    for (EntryRec& entry : entries_) candidates.emplace_back(&entry, *SampleResampleInfo(*entry.Sample, entry.Note));
    std::ranges::stable_sort(candidates, {}, [](const auto& candidate) {
        return static_cast<double>(candidate.second.Length) / static_cast<double>(candidate.first->HeardFrames);
    });
    Position room = capacity;
    for (const auto& [entry, plan] : candidates) {
        if (plan.Length >= room) continue;
        room -= plan.Length + 1;
        entry->Copy = CacheResampleNode(entry->Sample->Wave, plan);
    }
}

const WaveRec& ResampleCache::Fetch(const SampleRec& sample, int note) const {
    const auto place = index_.find({&sample, note});
    if (place == index_.end() || !entries_[place->second].Copy) return sample.Wave;
    return *entries_[place->second].Copy;
}

}  // namespace sonavo::synth
