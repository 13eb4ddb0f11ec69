#include "synth/effects/Reverb.h"

#include <cmath>

namespace sonavo::synth {
namespace {

/// Seconds, by the Time parameter; the last entry also serves all higher values.
constexpr std::array<double, 111> reverbTimeTable = {
    0.410349, 0.440872, 0.468882, 0.494640, 0.518394, 0.540373, 0.560793, 0.579854, 0.597743, 0.614635, 0.630688,
    0.646053, 0.660866, 0.675251, 0.689325, 0.703192, 0.716947, 0.730676, 0.744456, 0.758358, 0.772441, 0.786761,
    0.801365, 0.816293, 0.831583, 0.847262, 0.863356, 0.879886, 0.896866, 0.914308, 0.932223, 0.950614, 0.969484,
    0.988835, 1.008663, 1.028967, 1.049741, 1.070980, 1.092677, 1.114826, 1.137419, 1.160450, 1.183914, 1.207803,
    1.232115, 1.256845, 1.281992, 1.307556, 1.333540, 1.359947, 1.386784, 1.414061, 1.441788, 1.469982, 1.498661,
    1.527845, 1.557561, 1.587836, 1.618703, 1.650199, 1.682363, 1.715240, 1.748879, 1.783333, 1.818659, 1.854921,
    1.892183, 1.930517, 1.970001, 2.010713, 2.052741, 2.096173, 2.141107, 2.187641, 2.235880, 2.285935, 2.337920,
    2.391955, 2.448163, 2.506674, 2.567622, 2.631144, 2.697384, 2.766490, 2.838612, 2.913907, 2.992536, 3.074662,
    3.160454, 3.250085, 3.343730, 3.441570, 3.543786, 3.650566, 3.762098, 3.878575, 4.000192, 4.127146, 4.259638,
    4.397868, 4.542042, 4.692364, 4.849041, 5.012281, 5.182294, 5.359289, 5.543476, 5.735064, 5.934264, 6.141286,
    6.356336};

double ReverbSeconds(int time) { return reverbTimeTable[std::min<std::size_t>(time, reverbTimeTable.size() - 1)]; }

struct CharacterRec {
    double Level = 1;
    double Time = 1;
    double Room = 1;
};

/// By the Character parameter: three rooms and two halls.
constexpr CharacterRec rooms[] = {
    {0.744025605, 0.516850262, 1.0},
    {1.224309745, 1.004226004, 0.94},
    {0.858592403, 0.691046825, 0.97},
    {1.0471802, 0.893006004, 0.9},
    {1.0, 1.0, 0.85},
};
constexpr int plateCharacter = 5;
constexpr int echoCharacter = 6;

CharacterRec CharacterOf(const ReverbStatusRec& status) {
    return status.Character < std::ssize(rooms) ? rooms[status.Character] : CharacterRec{};
}

/// Lengths in frames, before they are scaled to the room. The right side's are longer by the spread.
constexpr std::array combTunings = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array allpassTunings = {225, 341, 441, 556};
constexpr int stereoSpread = 23;

/// Ten times what a full-scale mix sends, and low enough that no product in the filters can overflow.
constexpr Level maxRoomInput = fullScale / 4;

/// Calls `step(frame, oldest)` with the oldest level of each line, which it replaces with the newest.
template <std::size_t count, typename Step>
void TurnLines(const std::array<DelayLine*, count>& lines, std::size_t frames, Step step) {
    for (std::size_t done = 0; done < frames;) {
        std::size_t length = frames - done;
        for (const DelayLine* line : lines) length = std::min(length, line->UntilWrap());
        std::array<Level*, count> oldest;
        for (std::size_t k = 0; k < count; ++k) oldest[k] = lines[k]->Turn(length).data();
        for (std::size_t i = 0; i < length; ++i) {
            step(done + i, oldest);
            for (Level*& level : oldest) ++level;
        }
        done += length;
    }
}

}  // namespace

CombAllpassReverb::CombAllpassReverb(const ReverbStatusRec& status)
    : sendLevel_(CharacterOf(status).Level * status.Level / 127 * 0.025), preDelay_(MsToFrames(status.PreDelayTime)) {
    const CharacterRec character = CharacterOf(status);
    const double decayFrames = character.Time * ReverbSeconds(status.Time) * sampleRate;
    const double roomSize = character.Room * 0.28 + 0.7;
    const double stretch = decayFrames * -std::log10(roomSize) / combTunings.back();
    const auto line = [&](int tuning) { return DelayLine(NextPrime(std::max(Nearest(tuning * stretch), 10))); };
    const auto lines = [&](int tuning) { return LinesRec{line(tuning), line(tuning + stereoSpread)}; };
    for (const int tuning : combTunings) {
        combs_.push_back({lines(tuning), NearestGain(std::pow(10, -3 * tuning / decayFrames))});
    }
    for (const int tuning : allpassTunings) allpasses_.push_back(lines(tuning));
}

void CombAllpassReverb::RunCombs(CombRec& first, CombRec& second, std::span<const Level> input, Block wet) {
    constexpr Gain damping = unityGain / 5;
    const auto echo = [](Level& stored, Level& damped, Level fresh, Gain feedback) {
        damped = Scale(damped, damping) + Scale(stored, unityGain - damping);
        return std::exchange(stored, fresh + Scale(damped, feedback));
    };
    // Each filter waits for its own last result, so four run side by side.
    FrameRec one = first.Damped;
    FrameRec other = second.Damped;
    const std::array lines = {&first.Lines.Left, &first.Lines.Right, &second.Lines.Left, &second.Lines.Right};
    TurnLines(lines, wet.size(), [&](std::size_t frame, const std::array<Level*, 4>& oldest) {
        const Level fresh = input[frame];
        wet[frame].Left +=
            echo(*oldest[0], one.Left, fresh, first.Feedback) + echo(*oldest[2], other.Left, fresh, second.Feedback);
        wet[frame].Right +=
            echo(*oldest[1], one.Right, fresh, first.Feedback) + echo(*oldest[3], other.Right, fresh, second.Feedback);
    });
    first.Damped = one;
    second.Damped = other;
}

void CombAllpassReverb::RunCombAllpass(LinesRec& lines, Block wet) {
    constexpr Gain feedback = 9227469;  // 0.55
    const auto smear = [](Level& stored, Level fresh) {
        return std::exchange(stored, fresh + Scale(stored, feedback)) - fresh;
    };
    TurnLines(std::array{&lines.Left, &lines.Right}, wet.size(), [&](std::size_t frame, const auto& oldest) {
        wet[frame] = {smear(*oldest[0], wet[frame].Left), smear(*oldest[1], wet[frame].Right)};
    });
}

void CombAllpassReverb::Process(Block block) {
    constexpr Gain crossing = unityGain / 4;
    constexpr Gain straight = unityGain - crossing;
    std::array<Level, audioBufferSize> input;
    for (std::size_t i = 0; i < block.size(); ++i) {
        input[i] = preDelay_.Process(std::clamp(block[i].Left + block[i].Right, -maxRoomInput, maxRoomInput));
        block[i] = {};
    }
    static_assert(combTunings.size() % 2 == 0);
    for (std::size_t i = 0; i < combs_.size(); i += 2) RunCombs(combs_[i], combs_[i + 1], input, block);
    for (LinesRec& allpass : allpasses_) RunCombAllpass(allpass, block);
    for (FrameRec& frame : block) {
        frame = {Scale(frame.Left, straight) + Scale(frame.Right, crossing),
                 Scale(frame.Right, straight) + Scale(frame.Left, crossing)};
    }
}

PlateReverb::PlateReverb(const ReverbStatusRec& status)
    : sendLevel_(status.Level * 0.25 / 127),
      timeScale_((ReverbSeconds(status.Time) / ReverbSeconds(64) + 1) / 2),
      preDelay_(MsToFrames(status.PreDelayTime)),
      bandwidth_(0.9955),
      diffusers_{{{Frames(142), 0.75}, {Frames(107), 0.75}, {Frames(379), 0.625}, {Frames(277), 0.625}}},
      lfo_(1.3, LfoShapeEnum::sine),
      left_(MakeHalf(672, 4453, 1800, 3720)),
      right_(MakeHalf(908, 4217, 2656, 3163)) {}

int PlateReverb::Frames(int designLength) const {
    constexpr double designRate = 29761;
    return Nearest(designLength * timeScale_ * sampleRate / designRate);
}

PlateReverb::HalfRec PlateReverb::MakeHalf(int wobble, int first, int diffuser, int second) const {
    return {ModAllpass(Frames(wobble), Frames(16), 0.7), DelayLine(Frames(first)), Lowpass(0.9995),
            Allpass(Frames(diffuser), 0.5), DelayLine(Frames(second))};
}

void PlateReverb::RunHalf(HalfRec& half, Level input, int lfoValue) {
    const Level damped = half.Damping.Process(half.First.Process(half.Wobble.Process(input, lfoValue)));
    half.Second.Push(half.Diffuser.Process(damped / 2));
}

Level PlateReverb::TapTank(const HalfRec& opposite, const HalfRec& own, const std::array<int, 7>& designAges) const {
    const auto tap = [&](const auto& line, int which) { return line.Tap(Frames(designAges[which])); };
    return tap(opposite.First, 0) + tap(opposite.First, 1) - tap(opposite.Diffuser, 2) + tap(opposite.Second, 3) -
           tap(own.First, 4) - tap(own.Diffuser, 5) - tap(own.Second, 6);
}

void PlateReverb::Process(Block block) {
    for (FrameRec& frame : block) {
        Level input = bandwidth_.Process(preDelay_.Process(Saturate((frame.Left + frame.Right) / 2)));
        for (Allpass& diffuser : diffusers_) input = diffuser.Process(input);
        const Level fromLeft = left_.Second.Oldest() / 2;
        const Level fromRight = right_.Second.Oldest() / 2;
        const int lfoValue = lfo_.Step();
        RunHalf(left_, input + fromRight, lfoValue);
        RunHalf(right_, input + fromLeft, lfoValue);
        frame.Left = TapTank(right_, left_, {266, 2974, 1913, 1996, 1990, 187, 1066});
        frame.Right = TapTank(left_, right_, {353, 3627, 1228, 2673, 2111, 335, 121});
    }
}

DelayReverb::DelayReverb(const ReverbStatusRec& status)
    : left_(MsToFrames(status.Time * 3.75)),
      right_(left_),
      level_(TruncatedGain(status.Level * 1.82 / 127)),
      feedback_(TruncatedGain(std::sqrt(status.DelayFeedback / 127.0) * 0.98)) {}

void DelayReverb::Process(Block block) {
    const auto echo = [&](DelayLine& line, Level input) {
        const Level delayed = line.Oldest();
        line.Push(Saturate(input + Scale(delayed, feedback_)));
        return Scale(delayed, level_);
    };
    for (FrameRec& frame : block) frame = {echo(left_, frame.Left), echo(right_, frame.Right)};
}

Reverb MakeReverb(const ReverbStatusRec& status) {
    if (status.Character == plateCharacter) return PlateReverb(status);
    if (status.Character == echoCharacter) return DelayReverb(status);
    return CombAllpassReverb(status);
}

}  // namespace sonavo::synth
