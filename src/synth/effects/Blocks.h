/// The small parts that the effects are built from: delay lines, oscillators and filters.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "synth/basics/FixedPoint.h"

namespace sonavo::synth {

inline int MsToFrames(double milliseconds) { return Nearest(milliseconds * sampleRate / 1000); }

/// The first prime that is not below `number`. Echoes from lines of prime lengths never coincide.
int NextPrime(int number);

class DelayLine {
public:
    explicit DelayLine(int length) : levels_(std::max(length, 1)) {}

    Level Oldest() const { return levels_[next_]; }
    /// What was pushed `age` pushes ago, from 1 for the newest up to the line's length.
    Level Tap(std::size_t age) const { return levels_[next_ >= age ? next_ - age : next_ + levels_.size() - age]; }

    void Push(Level level) {
        levels_[next_] = level;
        if (++next_ == levels_.size()) next_ = 0;
    }
    Level Process(Level input) {
        const Level output = Oldest();
        Push(input);
        return output;
    }
    /// The `count` oldest levels, at most UntilWrap() of them. What the caller leaves there counts as pushed.
    std::span<Level> Turn(std::size_t count) {
        const auto oldest = std::span(levels_).subspan(next_, count);
        next_ = count == UntilWrap() ? 0 : next_ + count;
        return oldest;
    }
    std::size_t UntilWrap() const { return levels_.size() - next_; }

private:
    std::vector<Level> levels_;
    std::size_t next_ = 0;
};

enum class LfoShapeEnum { sine, triangle };

class Lfo {
public:
    Lfo(double hertz, LfoShapeEnum shape, double phaseDegrees = 0);

    /// The next frame's value, from 0 to 65536.
    int Step() {
        const int value = table_[Scale(count_, stepFactor_)];
        if (++count_ == cycle_) count_ = 0;
        return value;
    }
    void Skip(int frames) { count_ = (count_ + frames) % cycle_; }

private:
    std::array<int, 1024> table_;
    int cycle_;
    Gain stepFactor_;
    int count_ = 0;
};

/// A delay that an oscillator moves by fractions of a frame.
class ModulatedDelay {
public:
    ModulatedDelay(int delay, int depth) : line_(delay + depth + 1), delay_(std::max(delay, 1)), depth_(depth) {}

    /// Once in each frame, before Push.
    Level Read(int lfoValue) {
        const Level offset = Scale(lfoValue, depth_);  // In 1/256 of a frame.
        const Level tap = line_.Tap(delay_ + offset / 256);
        output_ = std::exchange(lastTap_, tap) + (tap - output_) * (255 - offset % 256) / 256;
        return output_;
    }
    void Push(Level level) { line_.Push(level); }

private:
    DelayLine line_;
    int delay_;
    int depth_;
    Level lastTap_ = 0;
    Level output_ = 0;
};

class Allpass {
public:
    Allpass(int length, double feedback) : line_(length), feedback_(TruncatedGain(feedback)) {}

    Level Process(Level input) {
        const Level delayed = line_.Oldest();
        const Level stored = input - Scale(delayed, feedback_);
        line_.Push(stored);
        return delayed + Scale(stored, feedback_);
    }
    Level Tap(std::size_t age) const { return line_.Tap(age); }

private:
    DelayLine line_;
    Gain feedback_;
};

class ModAllpass {
public:
    ModAllpass(int delay, int depth, double feedback) : line_(delay, depth), feedback_(TruncatedGain(feedback)) {}

    Level Process(Level input, int lfoValue) {
        const Level delayed = line_.Read(lfoValue);
        const Level stored = input + Scale(delayed, feedback_);
        line_.Push(stored);
        return delayed - Scale(stored, feedback_);
    }

private:
    ModulatedDelay line_;
    Gain feedback_;
};

/// One pole. `share` is how much of each new value enters.
class Lowpass {
public:
    explicit Lowpass(double share) : fresh_(TruncatedGain(share)), kept_(TruncatedGain(1 - share)) {}

    Level Process(Level input) { return state_ = Scale(state_, kept_) + Scale(input, fresh_); }

private:
    Gain fresh_;
    Gain kept_;
    Level state_ = 0;
};

/// Darkens what is sent to an effect, by a setting from 0 (not at all) to 7.
class PreLowpass {
public:
    explicit PreLowpass(int setting);

    void Process(Block block);

private:
    bool active_;
    Lowpass left_;
    Lowpass right_;
};

}  // namespace sonavo::synth
