#include "synth/effects/Chorus.h"

namespace sonavo::synth {
namespace {

double ChorusDelayMs(int parameter) { return parameter < 100 ? parameter / 12.7 : 10 + (parameter - 100) * 5 / 9.0; }

}  // namespace

StereoChorus::StereoChorus(const ChorusStatusRec& status)
    : lowpass_(status.PreLpf),
      left_(MakeSide(status, 0)),
      right_(MakeSide(status, 90)),
      level_(TruncatedGain(status.Level * 1.7 / 127)),
      feedback_(TruncatedGain(status.Feedback * 0.00763)) {}

StereoChorus::SideRec StereoChorus::MakeSide(const ChorusStatusRec& status, double phaseDegrees) {
    const int depth = MsToFrames((status.Depth + 1) / 3.2);
    const int delay = std::max(Nearest(MsToFrames(ChorusDelayMs(status.Delay)) - depth / 2.0), 1);
    return {ModulatedDelay(delay, depth), Lfo(status.Rate * 0.122, LfoShapeEnum::triangle, phaseDegrees)};
}

void StereoChorus::Idle(int frames) {
    left_.Oscillator.Skip(frames);
    right_.Oscillator.Skip(frames);
}

void StereoChorus::Process(Block block) {
    const auto run = [&](SideRec& side, Level input) {
        const Level delayed = side.Line.Read(side.Oscillator.Step());
        side.Line.Push(Saturate(input + Scale(delayed, feedback_)));
        return Scale(delayed, level_);
    };
    lowpass_.Process(block);
    for (FrameRec& frame : block) frame = {run(left_, frame.Left), run(right_, frame.Right)};
}

}  // namespace sonavo::synth
