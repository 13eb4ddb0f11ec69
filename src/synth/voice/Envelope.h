/// A voice's loudness over time. Its level falls evenly in decibels; only the attack rises evenly in amplitude.
#pragma once

#include "synth/bank/Sample.h"

namespace sonavo::synth {

class Envelope {
public:
    Envelope(const EnvelopeShapeRec& shape, int keysAboveMiddleC);

    /// One control step.
    void Advance();
    /// Stays at the present level, as under the sostenuto pedal, until it is released.
    void Freeze();
    void Release();

    bool Ended() const { return stage_ == StageEnum::ended; }
    /// From 0 to 1.
    double Amplitude() const;

private:
    enum class StageEnum { attack, hold, decay, sustain, release, ended };

    void NextEnvelopeStage();
    void MoveTo(int target, double rate);
    double Slowed(int rate, int target) const;

    const EnvelopeShapeRec* shape_;
    int keysAboveMiddleC_;
    StageEnum stage_ = StageEnum::attack;
    int64_t level_ = 0;
    int target_ = 0;
    int increment_ = 0;
    /// A release runs down the whole curve, scaled to begin where the note was.
    int64_t releaseLevel_ = 0;
    double releaseAmplitude_ = 0;
};

}  // namespace sonavo::synth
