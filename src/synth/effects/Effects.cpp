#include "synth/effects/Effects.h"

namespace sonavo::synth {
namespace {

double SendFactor(int level) { return level / 127.0; }

void AddScaled(ConstBlock source, double factor, Block target) {
    const Gain gain = NearestGain(factor);
    if (gain == 0) return;
    for (std::size_t i = 0; i < source.size(); ++i) {
        target[i].Left += Scale(source[i].Left, gain);
        target[i].Right += Scale(source[i].Right, gain);
    }
}

void Clear(Block block) { std::ranges::fill(block, FrameRec{}); }

}  // namespace

void AddBlock(ConstBlock source, Block target) {
    for (std::size_t i = 0; i < source.size(); ++i) {
        target[i].Left += source[i].Left;
        target[i].Right += source[i].Right;
    }
}

Effects::Effects(const SettingsRec& settings)
    : settings_(settings),
      reverb_(MakeReverb(settings.Reverb)),
      reverbLowpass_(settings.Reverb.PreLpf),
      chorus_(settings.Chorus),
      delay_(settings.Delay),
      equaliser_(settings.Equaliser),
      reverbSend_(audioBufferSize),
      chorusSend_(audioBufferSize),
      delaySend_(audioBufferSize) {}

void Effects::Send(ConstBlock channel, SendLevelsRec levels) {
    chorusInUse_ |= levels.Chorus > 0;
    AddScaled(channel, SendFactor(levels.Chorus), chorusSend_);
    if (delay_) AddScaled(channel, SendFactor(levels.Delay), delaySend_);
    SendToReverb(channel, SendFactor(levels.Reverb));
}

void Effects::SendToReverb(ConstBlock block, double factor) {
    AddScaled(block, factor * std::visit([](const auto& reverb) { return reverb.SendLevel(); }, reverb_), reverbSend_);
}

void Effects::Process(Block mix) {
    if (equaliser_) equaliser_->Process(mix);

    if (chorusInUse_) {
        const Block chorus = Block(chorusSend_).first(mix.size());
        chorus_.Process(chorus);
        AddBlock(chorus, mix);
        Send(chorus, {.Reverb = settings_.Chorus.SendReverb, .Delay = settings_.Chorus.SendDelay});
        Clear(chorus);
    } else {
        chorus_.Idle(static_cast<int>(mix.size()));
    }

    if (delay_) {
        const Block echoes = Block(delaySend_).first(mix.size());
        delay_->Process(echoes);
        AddBlock(echoes, mix);
        Send(echoes, {.Reverb = settings_.Delay->SendReverb});
        Clear(echoes);
    }

    const Block room = Block(reverbSend_).first(mix.size());
    reverbLowpass_.Process(room);
    std::visit([&](auto& reverb) { reverb.Process(room); }, reverb_);
    AddBlock(room, mix);
    Clear(room);
}

}  // namespace sonavo::synth
