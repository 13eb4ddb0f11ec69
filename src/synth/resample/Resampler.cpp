#include "synth/resample/Resampler.h"

#include <array>
#include <cmath>

#include "synth/resample/Interpolator.h"

namespace sonavo::synth {
namespace {

/// Brings a head that has left the loop back into it.
void FollowLoop(const WaveRec& wave, PlayHeadRec& head) {
    const bool outside = head.Backwards ? head.Place <= wave.LoopStart : head.Place >= wave.LoopEnd;
    if (wave.Loop == LoopEnum::none || !outside) return;
    const Position overshoot = head.Backwards ? wave.LoopStart - head.Place : head.Place - wave.LoopEnd;
    const Position inside = overshoot % (wave.LoopEnd - wave.LoopStart);
    head.Backwards = wave.Loop == LoopEnum::backAndForth && !head.Backwards;
    head.Place = head.Backwards ? std::min(wave.LoopEnd - inside, wave.Length - 1) : wave.LoopStart + inside;
}

Position DistanceToTurn(const WaveRec& wave, const PlayHeadRec& head) {
    if (head.Backwards) return std::max<Position>(head.Place - wave.LoopStart, 1);
    return (wave.Loop == LoopEnum::none ? wave.Length : wave.LoopEnd) - head.Place;
}

}  // namespace

std::size_t Resample(const WaveRec& wave, PlayHeadRec& head, std::span<int32_t> out) {
    std::size_t done = 0;
    while (done < out.size() && !HasRunOut(wave, head)) {
        FollowLoop(wave, head);
        const Position untilTurn = (DistanceToTurn(wave, head) + head.Step - 1) / head.Step;
        const Position count = std::min<Position>(untilTurn, out.size() - done);
        const Position step = head.Backwards ? -head.Step : head.Step;
        Interpolate(wave, head.Place, step, out.subspan(done, count));
        head.Place += count * step;
        done += count;
    }
    return done;
}

Points ResampleWhole(const WaveRec& wave, Position step, Position count) {
    Points points(count + guardPoints);
    PlayHeadRec head{.Step = step};
    std::array<int32_t, blockFrames> values;
    for (Position at = 0; at < count; at += blockFrames) {
        const auto block = std::span(values).first(std::min<Position>(blockFrames, count - at));
        std::ranges::copy(block.first(Resample(wave, head, block)), points.begin() + at);
    }
    return points;
}

void PreResampleSample(SampleRec& sample) {
    // Anything longer is left to be interpolated as it plays.
    constexpr int maxPoints = 1 << 19;
    const WaveRec& wave = sample.Wave;
    const int frequency = ScaledNoteFrequency(sample, *sample.NoteToUse);
    const int count = Trunc(static_cast<double>(wave.Length) / onePoint / StepRatio(wave, frequency));
    if (count < 2 || count >= maxPoints) return;
    const Position step = std::max<Position>(std::llrint(static_cast<double>(wave.Length - 1) / (count - 1)), 1);
    sample.Wave = {
        .Data = std::make_shared<const Points>(ResampleWhole(wave, step, count)),
        .Length = count * onePoint,
        .RootFreq = frequency,
    };
    sample.Keys = {};
    sample.PreResampled = true;
}

}  // namespace sonavo::synth
