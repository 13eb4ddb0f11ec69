/// The send effects and their wiring: the chorus feeds the delay, both feed the reverb, and all three join the mix.
#pragma once

#include <optional>

#include "synth/effects/Chorus.h"
#include "synth/effects/Delay.h"
#include "synth/effects/Equaliser.h"
#include "synth/effects/Reverb.h"

namespace sonavo::synth {

/// From 0 to 127.
struct SendLevelsRec {
    int Reverb = 0;
    int Chorus = 0;
    int Delay = 0;
};

class Effects {
public:
    explicit Effects(const SettingsRec& settings);

    /// Takes one channel's share of the coming block.
    void Send(ConstBlock channel, SendLevelsRec levels);
    /// Adds what the effects make of the sends to the dry mix.
    void Process(Block mix);
    /// Cuts the reverb's tail.
    void ResetReverb() { reverb_ = MakeReverb(settings_.Reverb); }

private:
    void SendToReverb(ConstBlock block, double factor);

    SettingsRec settings_;
    Reverb reverb_;
    PreLowpass reverbLowpass_;
    StereoChorus chorus_;
    /// Most songs never send to the chorus, so it waits until one does.
    bool chorusInUse_ = false;
    std::optional<ThreeTapDelay> delay_;
    std::optional<Equaliser> equaliser_;
    /// Silent between blocks.
    std::vector<FrameRec> reverbSend_;
    std::vector<FrameRec> chorusSend_;
    std::vector<FrameRec> delaySend_;
};

/// Adds `source` to the start of `target`.
void AddBlock(ConstBlock source, Block target);

}  // namespace sonavo::synth
