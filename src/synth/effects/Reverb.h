/// The three kinds of reverb. Each replaces what was sent to it with its own sound, and says by its SendLevel how loud
/// the sends should be.
#pragma once

#include <variant>

#include "synth/basics/Settings.h"
#include "synth/effects/Blocks.h"

namespace sonavo::synth {

/// Rooms and halls: on each side, eight damped comb filters in parallel and four allpasses in series.
class CombAllpassReverb {
public:
    explicit CombAllpassReverb(const ReverbStatusRec& status);

    double SendLevel() const { return sendLevel_; }
    void Process(Block block);

private:
    /// A filter of each side, which are run together.
    struct LinesRec {
        DelayLine Left;
        DelayLine Right;
    };
    struct CombRec {
        LinesRec Lines;
        Gain Feedback = 0;
        FrameRec Damped;
    };

    static void RunCombs(CombRec& first, CombRec& second, std::span<const Level> input, Block wet);
    static void RunCombAllpass(LinesRec& lines, Block wet);

    double sendLevel_;
    DelayLine preDelay_;
    std::vector<CombRec> combs_;
    std::vector<LinesRec> allpasses_;
};

/// Dattorro's plate: a diffuser feeds a tank of two halves, each of which feeds the other.
class PlateReverb {
public:
    explicit PlateReverb(const ReverbStatusRec& status);

    double SendLevel() const { return sendLevel_; }
    void Process(Block block);

private:
    struct HalfRec {
        ModAllpass Wobble;
        DelayLine First;
        Lowpass Damping;
        Allpass Diffuser;
        DelayLine Second;
    };

    /// A length of the published design, at our rate and reverb time.
    int Frames(int designLength) const;
    HalfRec MakeHalf(int wobble, int first, int diffuser, int second) const;
    static void RunHalf(HalfRec& half, Level input, int lfoValue);
    /// One side's output: seven taps, four from the opposite half and three from its own.
    Level TapTank(const HalfRec& opposite, const HalfRec& own, const std::array<int, 7>& designAges) const;

    double sendLevel_;
    double timeScale_;
    DelayLine preDelay_;
    Lowpass bandwidth_;
    std::array<Allpass, 4> diffusers_;
    Lfo lfo_;
    HalfRec left_;
    HalfRec right_;
};

/// A plain repeating echo.
class DelayReverb {
public:
    explicit DelayReverb(const ReverbStatusRec& status);

    double SendLevel() const { return 1; }
    void Process(Block block);

private:
    DelayLine left_;
    DelayLine right_;
    Gain level_;
    Gain feedback_;
};

using Reverb = std::variant<CombAllpassReverb, PlateReverb, DelayReverb>;

/// The kind that the character asks for.
Reverb MakeReverb(const ReverbStatusRec& status);

}  // namespace sonavo::synth
