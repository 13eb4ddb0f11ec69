#include "synth/song/Grooming.h"

#include <algorithm>
#include <array>

#include "base/Units.h"

namespace sonavo::synth {
namespace {

/// The beats keep the player from taking a long closing rest for the end of the song.
void InsertNoteSteps(TickSongRec& song) {
    Events& events = song.List;
    const std::size_t fileEvents = events.size();
    const int64_t lastTick = events.empty() ? 0 : events.back().Time;
    MidiEventRec signature{.A = 4, .B = 4};
    int measure = 1;
    int beat = 0;
    std::size_t next = 0;
    for (int64_t tick = 0; tick < lastTick && std::ssize(events) < maxEventCount;) {
        for (; events[next].Time <= tick; ++next) {
            const MidiEventRec& event = events[next];
            if (event.Type != evTimeSignature || (event.A == signature.A && event.B == signature.B)) continue;
            signature = event;
            // A change in the middle of a measure ends it.
            if (beat > 0) beat = signature.A;
        }
        if (beat == signature.A) {
            ++measure;
            beat = 0;
        }
        events.push_back({.Time = tick, .Type = evNoteStep, .A = measure, .B = ++beat});
        tick += std::max(song.TicksPerQuarter * 4 / signature.B, 1);
    }
    std::ranges::inplace_merge(events, events.begin() + fileEvents, {}, &MidiEventRec::Time);
}

/// A channel of a higher port takes the same place in the first or second port if that is free.
void MoveChannels(Events& events) {
    std::array<std::optional<uint8_t>, 256> places;
    const auto findPlace = [&](int channel) {
        for (int place = channel % channelsPerPort; place < std::min(channel, channelCount); place += channelsPerPort) {
            if (places[place]) continue;
            places[place] = place;
            return place;
        }
        return channel % channelCount;
    };
    for (const MidiEventRec& event : events) {
        if (event.HasChannel() && event.Channel < channelsPerPort) places[event.Channel] = event.Channel;
    }
    for (MidiEventRec& event : events) {
        if (!event.HasChannel()) continue;
        if (!places[event.Channel]) places[event.Channel] = findPlace(event.Channel);
        event.Channel = *places[event.Channel];
    }
}

/// The song's clock counts 1/65536 of a frame.
constexpr int64_t clockUnitsPerFrame = 65536;
/// One damaged byte can ask for half a day of silence, which would hold up the window and fill the disk.
constexpr int64_t clockLimit = clockUnitsPerFrame * sampleRate * 60 * 60;

int64_t ClockUnitsPerTick(int microsecondsPerQuarter, int ticksPerQuarter) {
    return clockUnitsPerFrame * sampleRate * microsecondsPerQuarter / (int64_t{1'000'000} * ticksPerQuarter);
}

std::optional<Events> TimeInFrames(const TickSongRec& song) {
    constexpr int defaultTempo = 500'000;
    int64_t unitsPerTick = ClockUnitsPerTick(defaultTempo, song.TicksPerQuarter);
    int64_t clock = 0;
    int64_t lastTick = 0;
    bool started = false;
    Events timed;
    timed.reserve(song.List.size() + 1);
    for (MidiEventRec event : song.List) {
        const int64_t ticks = started ? event.Time - lastTick : 0;
        if (ticks > 0 && unitsPerTick > (clockLimit - clock) / ticks) return std::nullopt;
        clock += ticks * unitsPerTick;
        lastTick = event.Time;
        started |= event.Type == evNoteOn;
        if (event.Type == evTempo) unitsPerTick = ClockUnitsPerTick(event.A, song.TicksPerQuarter);
        event.Time = clock / clockUnitsPerFrame;
        if (started || event.Type != evNoteStep) timed.push_back(event);
    }
    timed.push_back({.Time = clock / clockUnitsPerFrame, .Type = evEndOfEvents});
    return timed;
}

}  // namespace

std::optional<Events> GroomEventList(TickSongRec song) {
    InsertNoteSteps(song);
    MoveChannels(song.List);
    return TimeInFrames(song);
}

}  // namespace sonavo::synth
