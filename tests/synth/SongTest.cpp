#include <gmock/gmock.h>

#include "Studio.h"
#include "synth/song/Grooming.h"

namespace sonavo::synth {
namespace {

using testing::ElementsAre;

std::optional<Events> Load(const Bytes& file) {
    const auto song = ReadMidiFile(file);
    return song ? GroomEventList(*song) : std::nullopt;
}

Bytes File(int format, const std::vector<Track>& tracks, int division = 500) {
    std::vector<Bytes> bodies;
    for (const Track& track : tracks) bodies.push_back(track.Body());
    return EncodeMidiFile(format, division, bodies);
}

/// One field of all the events of one type.
template <typename T>
std::vector<T> Column(const Bytes& file, T MidiEventRec::*field, MidiEventTypeEnum type = evNoteOn) {
    const Events events = Load(file).value();
    std::vector<T> values;
    for (const MidiEventRec& event : events) {
        if (event.Type == type) values.push_back(event.*field);
    }
    return values;
}

constexpr auto times = &MidiEventRec::Time;
constexpr auto keys = &MidiEventRec::A;

TEST(SongTest, TicksBecomeFramesFromTheFirstNoteOn) {
    EXPECT_THAT(Column(Track().Wait(960).On().Wait(1).On().Wait(1).On().File(480), times), ElementsAre(0, 45, 91));
    const Bytes twiceAsFast = {0xFF, 0x51, 3, 0x03, 0xD0, 0x90};
    EXPECT_THAT(Column(Track().On().Wait(480).Raw(twiceAsFast).Wait(480).On().File(480), times), ElementsAre(0, 33075));
    const int timeCode = static_cast<int16_t>(0xE728);
    EXPECT_THAT(Column(Track().On().Wait(994).On().File(timeCode), times), ElementsAre(0, 22049));
    const Bytes sixEight = {0xFF, 0x58, 4, 6, 3, 24, 8};
    EXPECT_THAT(Column(Track().On().Wait(480).Raw(sixEight).Wait(480).Off().File(480), times, evNoteStep),
                ElementsAre(0, 22050, 33075));
}

TEST(SongTest, BeatsAreCountedInMeasuresAndAChangeBeginsANewOne) {
    const auto signature = [](uint8_t beats) { return Bytes{0xFF, 0x58, 4, beats, 2, 24, 8}; };
    Track song = Track().Raw(signature(3)).On().Wait(500).Raw(signature(3)).Wait(1500).Raw(signature(2));
    const Bytes file = song.Wait(1500).Off().File();
    EXPECT_THAT(Column(file, &MidiEventRec::A, evNoteStep), ElementsAre(1, 1, 1, 2, 3, 3, 4));
    EXPECT_THAT(Column(file, &MidiEventRec::B, evNoteStep), ElementsAre(1, 2, 3, 1, 1, 2, 1));
}

TEST(SongTest, TheFormatSaysHowTracksCombine) {
    const std::vector tracks = {Track().On(1).Wait(100).On(2), Track().On(3).Wait(100).On(4)};
    EXPECT_THAT(Column(File(0, tracks), keys), ElementsAre(1, 2));
    EXPECT_THAT(Column(File(1, tracks), keys), ElementsAre(1, 3, 2, 4));
    EXPECT_THAT(Column(File(2, tracks), keys), ElementsAre(1, 2, 3, 4));
    constexpr int trackCountByte = 11;
    Bytes uncounted = File(0, tracks);
    uncounted[trackCountByte] = 0;
    EXPECT_THAT(Column(uncounted, keys), ElementsAre(1, 2));
}

TEST(SongTest, WrappersAreLookedThrough) {
    for (const std::string& wrapper : {std::string(128, '\0'), std::string("RIFF....RMIDdata....")}) {
        Bytes file = Track().On(1).File();
        file.insert(file.begin(), wrapper.begin(), wrapper.end());
        EXPECT_THAT(Column(file, keys), ElementsAre(1));
    }
}

TEST(SongTest, ADamagedTrackPlaysAsFarAsItGoes) {
    const Track second = Track().On(2);
    const Track firsts[] = {
        Track().On(1).Raw({0xFF, 0x2F, 0, 0, 0x90, 9, 9}),
        Track().On(1).Raw({0xFF, 0x01, 100, 'a'}),
        Track().Raw({60, 0}).On(1),
        Track().Raw({0xFF, 0x51, 5, 7, 0xA1, 0x20, 0x90, 9}).On(1),
    };
    for (const Track& first : firsts) EXPECT_THAT(Column(File(1, {first, second}), keys), ElementsAre(1, 2));
    Bytes cut = Track().On(1).On(2).File();
    cut.pop_back();
    EXPECT_THAT(Column(cut, keys), ElementsAre(1));
    EXPECT_THAT(Column(Track().Raw({0xB0, 7, 128}).File(), &MidiEventRec::B, evController), ElementsAre(127));
}

TEST(SongTest, AKeySignatureIsKeptOnlyWhenItNamesAKey) {
    Track song = Track().Raw({0xFF, 0x59, 2, 0xFD, 1}).Raw({0xFF, 0x59, 2, 7, 0});
    song.Raw({0xFF, 0x59, 2, 8, 0}).Raw({0xFF, 0x59, 2, 0xF8, 0}).Raw({0xFF, 0x59, 2, 0, 2}).Raw({0xFF, 0x59, 1, 0});
    const Bytes file = song.Note().File();
    EXPECT_THAT(Column(file, keys, evKeySignature), ElementsAre(-3, 7));
    EXPECT_THAT(Column(file, &MidiEventRec::B, evKeySignature), ElementsAre(1, 0));
}

TEST(SongTest, WhatCannotBeTimedIsRefused) {
    EXPECT_FALSE(Load({}));
    EXPECT_FALSE(Load(Track().Note().File(0)));
    EXPECT_FALSE(Load(File(3, {Track().Note()})));
    EXPECT_TRUE(Load(Track().Note(69, 3'599'000).File()));
    EXPECT_FALSE(Load(Track().Note(69, 3'601'000).File()));
}

TEST(SongTest, HigherPortsMoveToFreeChannels) {
    Track song;
    const std::pair<uint8_t, int> sources[] = {{0, 3}, {0, 8}, {1, 4}, {1, 3}, {2, 8}, {4, 8}};
    for (const auto& [port, channel] : sources) song.Raw({0xFF, 0x21, 1, port}).Channel(channel).On();
    EXPECT_THAT(Column(song.File(), &MidiEventRec::Channel), ElementsAre(3, 8, 4, 19, 24, 8));
}

}  // namespace
}  // namespace sonavo::synth
