/// Everything that a song's events act on: the channels, their instruments and the sounding voices.
#pragma once

#include <algorithm>
#include <array>
#include <random>
#include <span>
#include <vector>

#include "base/MidiFile.h"
#include "synth/bank/Instruments.h"
#include "synth/player/ResampleCache.h"
#include "synth/song/Events.h"
#include "synth/voice/Voice.h"

namespace sonavo::synth {

/// A note that finds no room is dropped; no sounding voice is ever taken from another.
constexpr std::size_t maxVoices = 256;

using ChannelArray = std::array<ChannelRec, channelCount>;

/// As a song begins: the tenth channel of each port plays drums.
inline ChannelArray InitialChannels(SystemModeEnum mode) {
    ChannelArray channels;
    for (ChannelRec& channel : channels) channel.Mode = mode;
    channels[midiDrumChannel].IsDrum = channels[channelsPerPort + midiDrumChannel].IsDrum = true;
    return channels;
}

struct EnsembleRec {
    Instruments& Bank;
    TuningRec Tuning;
    ChannelArray Channels;
    ResampleCache Cache;
    /// In the order of their channels. Those that have become free are dropped after every event and every stretch.
    std::vector<VoiceRec> Voices;
    /// For drums with a random pan. It starts alike in every rendering, so that a song always sounds the same.
    std::minstd_rand Chance;
};

inline std::span<VoiceRec> VoicesOf(EnsembleRec& ensemble, int channel) {
    return std::ranges::equal_range(std::span(ensemble.Voices), channel, {}, &VoiceRec::Channel);
}

inline int RandomPanning(EnsembleRec& ensemble) { return static_cast<int>(ensemble.Chance() % (maxValue + 1)); }

inline void DropFreeVoices(EnsembleRec& ensemble) {
    std::erase_if(ensemble.Voices, [](const VoiceRec& voice) { return voice.Status == voiceFree; });
}

}  // namespace sonavo::synth
