#include "synth/voice/Envelope.h"

#include <array>
#include <cmath>

namespace sonavo::synth {
namespace {

constexpr int curveShift = 20;
constexpr int curveTop = maxEnvelopeLevel >> curveShift;

/// 96 dB from top to bottom.
double DecibelCurve(int64_t level) {
    static const auto curve = [] {
        std::array<double, curveTop + 1> values;
        for (int i = 0; i <= curveTop; ++i) values[i] = std::pow(10, -96.0 / 20 * (curveTop - i) / curveTop);
        return values;
    }();
    return curve[level >> curveShift];
}

}  // namespace

Envelope::Envelope(const EnvelopeShapeRec& shape, int keysAboveMiddleC)
    : shape_(&shape), keysAboveMiddleC_(keysAboveMiddleC) {
    if (shape.AttackRate <= maxEnvelopeLevel) {
        MoveTo(attackPeak, shape.AttackRate);
    } else {
        level_ = attackPeak;
        NextEnvelopeStage();
    }
}

void Envelope::Advance() {
    if (stage_ == StageEnum::sustain || Ended()) return;
    level_ += increment_;
    if (increment_ > 0 ? level_ <= target_ : level_ > target_) return;
    level_ = target_;
    NextEnvelopeStage();
}

void Envelope::Freeze() { stage_ = level_ > 0 ? StageEnum::sustain : StageEnum::ended; }

void Envelope::Release() {
    releaseAmplitude_ = Amplitude();
    releaseLevel_ = level_;
    stage_ = level_ > 0 ? StageEnum::release : StageEnum::ended;
    MoveTo(0, Slowed(shape_->ReleaseRate, 0) * static_cast<double>(level_) / attackPeak);
}

double Envelope::Amplitude() const {
    switch (stage_) {
        case StageEnum::attack: return static_cast<double>(level_ >> curveShift) / curveTop;
        case StageEnum::release: return releaseAmplitude_ * DecibelCurve(level_ * maxEnvelopeLevel / releaseLevel_);
        case StageEnum::ended: return 0;
        default: return DecibelCurve(level_);
    }
}

void Envelope::NextEnvelopeStage() {
    const auto beginFall = [&](StageEnum stage, int target, int rate, int keyFollow) {
        stage_ = stage;
        MoveTo(target, Slowed(rate, target) * CentsRatio(keysAboveMiddleC_ * keyFollow));
    };
    if (stage_ == StageEnum::attack) {
        beginFall(StageEnum::hold, holdEnd, shape_->HoldRate, shape_->HoldKeyFollow);
    } else if (stage_ == StageEnum::hold) {
        beginFall(StageEnum::decay, shape_->SustainLevel, shape_->DecayRate, shape_->DecayKeyFollow);
    } else {
        Freeze();
    }
}

void Envelope::MoveTo(int target, double rate) {
    const int step = std::max(Nearest(rate), 1);
    target_ = target;
    increment_ = target > level_ ? step : -step;
}

/// No fall takes less than 20 ms, or it would click.
double Envelope::Slowed(int rate, int target) const {
    constexpr double fewestSteps = 0.02 * sampleRate / controlRatio;
    return std::min<double>(rate, std::max(static_cast<double>(level_ - target) / fewestSteps, 1.0));
}

}  // namespace sonavo::synth
