/// The engine settings. The defaults are the sound of the program, which changes none of them.
#pragma once

#include <optional>

#include "synth/basics/SystemModes.h"
#include "synth/basics/Tuning.h"

namespace sonavo::synth {

// Effect parameters run from 0 to 127 as on a sound module, unless a comment says otherwise.

struct ReverbStatusRec {
    int Character = 4;  ///< 0..4 rooms and halls, 5 plate, 6 echo.
    int PreLpf = 0;     ///< 0 (off) to 7 (darkest), here and below.
    int Level = 64;
    int Time = 64;
    int DelayFeedback = 0;
    int PreDelayTime = 0;  ///< Milliseconds.
};

struct ChorusStatusRec {
    int PreLpf = 0;
    int Level = 64;
    int Feedback = 8;
    int Delay = 80;
    int Rate = 3;
    int Depth = 19;
    int SendReverb = 0;
    int SendDelay = 0;
};

struct DelayStatusRec {
    int PreLpf = 0;
    int Level = 64;
    int LevelCenter = 127;
    int LevelLeft = 0;
    int LevelRight = 0;
    int Feedback = 80;  ///< 64 is none.
    int SendReverb = 0;
    int TimeCenter = 97;
    int TimeRatioLeft = 1;  ///< In 1/24 of the centre time.
    int TimeRatioRight = 1;
};

struct EqStatusRec {
    int LowFreq = 0;   ///< 0 is 200 Hz, anything else 400 Hz.
    int HighFreq = 0;  ///< 0 is 3 kHz, anything else 6 kHz.
    int LowGain = 64;  ///< Decibels above 64.
    int HighGain = 64;
};

enum class StereoDelayEnum { off, left, right, rotating };
/// For 8-bit output, the four kinds stand for the shapers of the first to the fourth order.
enum class NoiseShapingEnum { none, simple, cubicClipAndNineTap, quadraticClipAndNineTap, nineTap };

struct SettingsRec {
    ModeRequestRec System;
    TuningRec Tuning;
    /// Filters recordings whose rate is above the output's as they are loaded.
    bool AntiAliasing = false;
    ReverbStatusRec Reverb;
    ChorusStatusRec Chorus;
    std::optional<DelayStatusRec> Delay;
    std::optional<EqStatusRec> Equaliser;
    StereoDelayEnum StereoDelayMode = StereoDelayEnum::off;
    int StereoDelayMs = 25;
    NoiseShapingEnum NoiseShapingType = NoiseShapingEnum::nineTap;
};

}  // namespace sonavo::synth
