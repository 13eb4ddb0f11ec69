/// Plays a song from its first event until its last sound has died away.
#pragma once

#include <limits>
#include <memory>
#include <span>

#include "synth/bank/Instruments.h"
#include "synth/basics/Settings.h"
#include "synth/output/OutputStage.h"
#include "synth/song/Events.h"

namespace sonavo::synth {

/// Beyond any song.
constexpr int64_t songEnd = std::numeric_limits<int64_t>::max();

struct RenderingRec;

/// A song played a stretch at a time. What it gives the play mode does not depend on how the stretches are cut.
class SongPlayer {
public:
    /// The events are groomed ones, and must outlive the player. A song that goes on beyond `lastFrame` is cut there,
    /// without its ending; one that ends before it dies away as usual.
    SongPlayer(const Events& events, Instruments& bank, const SettingsRec& settings, PlayMode playMode,
               int64_t lastFrame = songEnd);
    ~SongPlayer();
    SongPlayer(const SongPlayer&) = delete;
    SongPlayer& operator=(const SongPlayer&) = delete;

    /// Plays at least `frames` frames more, or to the end. True once the song has ended, or the play mode has refused
    /// a block.
    bool Play(int64_t frames);
    bool Failed() const;
    int64_t FramesDone() const;

private:
    void MixUpToEvent(RenderingRec& rendering);

    std::unique_ptr<RenderingRec> rendering_;
    std::span<const MidiEventRec> coming_;
    int64_t lastFrame_;
    bool ended_ = false;
};

/// The whole song at once. False when the play mode refused a block, which ends the playing.
[[nodiscard]] bool PlayMidiEvents(const Events& events, Instruments& bank, const SettingsRec& settings,
                                  PlayMode playMode);

}  // namespace sonavo::synth
