#include "synth/player/Prescan.h"

#include "synth/player/Execution.h"
#include "synth/player/Notes.h"

namespace sonavo::synth {
namespace {

struct HeldKeyRec {
    int64_t Since = 0;
    std::vector<SampleChoiceRec> Samples;
};

using HeldKeys = std::map<int, HeldKeyRec>;

void CountKey(ResampleCache& cache, int key, const HeldKeyRec& held, int64_t end) {
    for (const SampleChoiceRec& choice : held.Samples) cache.Count(*choice.Sample, key, end - held.Since);
}

void EndKey(ResampleCache& cache, HeldKeys& keys, int key, int64_t end) {
    if (const auto held = keys.extract(key)) CountKey(cache, key, held.mapped(), end);
}

void EndAllKeys(ResampleCache& cache, HeldKeys& keys, int64_t end) {
    for (const auto& [key, held] : keys) CountKey(cache, key, held, end);
    keys.clear();
}

/// After such an event the channel's notes have stopped, or may have left the pitch that a copy is made for.
bool EndsSteadyNotes(const MidiEventRec& event) {
    using enum ControllerEnum;
    constexpr ControllerEnum endings[] = {allSoundsOff, allNotesOff, monoMode, polyMode, portamento, resetControllers};
    if (event.Type == evController) return std::ranges::count(endings, static_cast<ControllerEnum>(event.A)) > 0;
    return event.Type == evPitchWheel;
}

}  // namespace

void PrescanEvents(EnsembleRec& ensemble, const Events& events) {
    ChannelArray channels = ensemble.Channels;
    std::array<HeldKeys, channelCount> heldKeys;
    for (const MidiEventRec& event : events) {
        ChannelRec& channel = channels[event.Channel];
        HeldKeys& keys = heldKeys[event.Channel];
        if (event.Type == evNoteOn || event.Type == evNoteOff) EndKey(ensemble.Cache, keys, event.A, event.Time);
        if (event.Type == evNoteOn) keys[event.A] = {event.Time, ChooseSamples(ensemble, channel, event.A, event.B)};
        if (event.Type == evProgram) ProgramChange(channel, event.A);
        if (event.Type == evController) StoreController(channel, static_cast<ControllerEnum>(event.A), event.B);
        if (EndsSteadyNotes(event)) EndAllKeys(ensemble.Cache, keys, event.Time);
    }
    for (HeldKeys& keys : heldKeys) EndAllKeys(ensemble.Cache, keys, events.back().Time);
    ensemble.Cache.Build();
}

}  // namespace sonavo::synth
