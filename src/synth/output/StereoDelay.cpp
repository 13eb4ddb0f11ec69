#include "synth/output/StereoDelay.h"

#include <cmath>

namespace sonavo::synth {
namespace {

/// How much of each side is the delayed sound.
struct SharesRec {
    double Left = 0;
    double Right = 0;
};

struct MilestoneRec {
    int Second;
    SharesRec Shares;
};

constexpr MilestoneRec rotation[] = {
    {0, {1, 0}}, {10, {1, 0}}, {11, {0, 0}}, {12, {0, 1}}, {22, {0, 1}}, {23, {1, 1}}, {24, {1, 0}},
};
constexpr int rotationFrames = std::end(rotation)[-1].Second * sampleRate;

SharesRec SharesAt(StereoDelayEnum mode, int framesIntoRotation) {
    if (mode == StereoDelayEnum::left) return {1, 0};
    if (mode == StereoDelayEnum::right) return {0, 1};
    const double seconds = static_cast<double>(framesIntoRotation) / sampleRate;
    const auto to = std::ranges::upper_bound(rotation, seconds, {}, &MilestoneRec::Second);
    const auto from = std::prev(to);
    const double progress = (seconds - from->Second) / (to->Second - from->Second);
    return {std::lerp(from->Shares.Left, to->Shares.Left, progress),
            std::lerp(from->Shares.Right, to->Shares.Right, progress)};
}

Level Blend(DelayLine& line, Level dry, double share) {
    return std::llrint(std::lerp(static_cast<double>(dry), static_cast<double>(line.Process(dry)), share));
}

}  // namespace

void StereoDelay::Process(Block block) {
    if (mode_ == StereoDelayEnum::off) return;
    for (FrameRec& frame : block) {
        const SharesRec shares = SharesAt(mode_, framesIntoRotation_);
        frame = {Blend(left_, frame.Left, shares.Left), Blend(right_, frame.Right, shares.Right)};
        framesIntoRotation_ = (framesIntoRotation_ + 1) % rotationFrames;
    }
}

}  // namespace sonavo::synth
