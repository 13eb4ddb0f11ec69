#include "synth/effects/Delay.h"

namespace sonavo::synth {
namespace {

/// The time ratio of the centre tap itself.
constexpr int wholeRatio = 24;

/// The time parameter's steps grow coarser from one stretch to the next.
double DelayMs(int parameter) {
    struct StretchRec {
        int Steps;
        double MsPerStep;
    };
    constexpr StretchRec stretches[] = {{20, 0.1}, {15, 0.2}, {10, 0.5}, {10, 1}, {15, 2},
                                        {10, 5},   {10, 10},  {15, 20},  {10, 50}};
    constexpr int longest = 115;
    // The times between the ends of the range are a hair long, which decides how one that falls on half a frame is
    // rounded. The hair grows where the steps reach whole milliseconds.
    constexpr int firstWholeMsEntry = 45;
    constexpr double fineExcessMs = 0.0002;
    constexpr double coarseExcessMs = 0.002;
    const int entry = std::clamp(parameter, 0, longest);
    double milliseconds = entry == 0 || entry == longest ? 0
                          : entry < firstWholeMsEntry    ? fineExcessMs
                                                         : coarseExcessMs;
    for (const auto [steps, msPerStep] : stretches) {
        milliseconds += std::clamp(parameter, 0, steps) * msPerStep;
        parameter -= steps;
    }
    return std::max(milliseconds, 0.1);
}

}  // namespace

ThreeTapDelay::ThreeTapDelay(const DelayStatusRec& status)
    : lowpass_(status.PreLpf),
      centreTap_(MakeTap(status, wholeRatio, status.LevelCenter)),
      leftTap_(MakeTap(status, status.TimeRatioLeft, status.LevelLeft)),
      rightTap_(MakeTap(status, status.TimeRatioRight, status.LevelRight)),
      feedback_(NearestGain((status.Feedback - 64) * 0.01526)),
      left_(std::max({centreTap_.Frames, leftTap_.Frames, rightTap_.Frames})),
      right_(left_) {}

ThreeTapDelay::TapRec ThreeTapDelay::MakeTap(const DelayStatusRec& status, int timeRatio, int level) {
    const double centreFrames = MsToFrames(DelayMs(status.TimeCenter));
    return {std::max(Nearest(centreFrames * timeRatio / wholeRatio), 1),
            NearestGain(3.25 * status.Level * level / (127 * 127))};
}

void ThreeTapDelay::Process(Block block) {
    const auto bothSides = [&](const TapRec& tap) {
        return Scale(left_.Tap(tap.Frames) + right_.Tap(tap.Frames), tap.Loudness);
    };
    const auto repeat = [&](DelayLine& line, Level input) {
        const Level delayed = line.Tap(centreTap_.Frames);
        line.Push(Saturate(input + Scale(delayed, feedback_)));
        return Scale(delayed, centreTap_.Loudness);
    };
    lowpass_.Process(block);
    for (FrameRec& frame : block) {
        const FrameRec sides{bothSides(leftTap_), bothSides(rightTap_)};
        frame = {sides.Left + repeat(left_, frame.Left), sides.Right + repeat(right_, frame.Right)};
    }
}

}  // namespace sonavo::synth
