#include "synth/resample/Resampler.h"

#include <array>
#include <cmath>

#include "synth/resample/Interpolator.h"

namespace sonavo::synth {
namespace {

/// Brings a head that has left the loop back into it.
void FollowLoop(const WaveRec& wave, PlayHeadRec& head) {
    const bool outside = head.Backwards ? head.SamplePos <= wave.LoopStart : head.SamplePos >= wave.LoopEnd;
    if (wave.Loop == LoopEnum::none || !outside) return;
    const Position overshoot = head.Backwards ? wave.LoopStart - head.SamplePos : head.SamplePos - wave.LoopEnd;
    const Position inside = overshoot % (wave.LoopEnd - wave.LoopStart);
    head.Backwards = wave.Loop == LoopEnum::backAndForth && !head.Backwards;
    head.SamplePos = head.Backwards ? std::min(wave.LoopEnd - inside, wave.DataLength - 1) : wave.LoopStart + inside;
}

Position DistanceToTurn(const WaveRec& wave, const PlayHeadRec& head) {
    if (head.Backwards) return std::max<Position>(head.SamplePos - wave.LoopStart, 1);
    return (wave.Loop == LoopEnum::none ? wave.DataLength : wave.LoopEnd) - head.SamplePos;
}

}  // namespace

std::size_t Resample(const WaveRec& wave, PlayHeadRec& head, std::span<int32_t> out) {
    std::size_t done = 0;
    while (done < out.size() && !HasRunOut(wave, head)) {
        FollowLoop(wave, head);
        const Position untilTurn = (DistanceToTurn(wave, head) + head.SampleIncrement - 1) / head.SampleIncrement;
        const Position count = std::min<Position>(untilTurn, out.size() - done);
        const Position step = head.Backwards ? -head.SampleIncrement : head.SampleIncrement;
        ResampleGauss(wave, head.SamplePos, step, out.subspan(done, count));
        head.SamplePos += count * step;
        done += count;
    }
    return done;
}

Points ResampleWhole(const WaveRec& wave, Position step, Position count) {
    Points points(count + guardPoints);
    PlayHeadRec head{.SampleIncrement = step};
    std::array<int32_t, audioBufferSize> values;
    for (Position at = 0; at < count; at += audioBufferSize) {
        const auto block = std::span(values).first(std::min<Position>(audioBufferSize, count - at));
        std::ranges::copy(block.first(Resample(wave, head, block)), points.begin() + at);
    }
    return points;
}

}  // namespace sonavo::synth
