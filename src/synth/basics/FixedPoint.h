/// The synthesizer's number formats: mix samples, gains, and positions inside a recording.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

#include "base/Rounding.h"
#include "base/Units.h"

namespace sonavo::synth {

/// A 16-bit value times a 13-bit amplitude, so full scale is 2^28. All voices together stay below 2^38, which
/// leaves room to multiply by a gain.
using Level = int64_t;
constexpr Level fullScale = Level{1} << 28;
/// One step of the 16-bit output.
constexpr Level outputStep = fullScale / 32768;

struct FrameRec {
    Level Left = 0;
    Level Right = 0;

    bool operator==(const FrameRec&) const = default;
};

using Block = std::span<FrameRec>;
using ConstBlock = std::span<const FrameRec>;

/// No block is longer than this.
constexpr int audioBufferSize = 2048;
/// Frames between two updates of the envelopes and the tremolo: about a millisecond.
constexpr int controlRatio = 44;

/// A factor with 24 fraction bits.
using Gain = int32_t;
constexpr Gain unityGain = 1 << 24;

inline Gain NearestGain(double factor) { return Nearest(factor * unityGain); }
inline Gain TruncatedGain(double factor) { return Trunc(factor * unityGain); }

/// Truncates toward zero, which a shift would not: that is what lets every feedback loop die away to true silence.
constexpr Level Scale(Level level, Gain gain) { return level * gain / unityGain; }

constexpr Level Saturate(Level level) { return std::clamp<Level>(level, INT32_MIN, INT32_MAX); }
constexpr int16_t ClipTo16Bits(Level value) { return static_cast<int16_t>(std::clamp<Level>(value, -32768, 32767)); }

/// A place in a recording, or a step through it, in 1/4096 of a point.
using Position = int64_t;
constexpr int fractionBits = 12;
constexpr Position onePoint = Position{1} << fractionBits;

}  // namespace sonavo::synth
