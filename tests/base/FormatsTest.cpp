#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/MidiFile.h"
#include "base/Rounding.h"
#include "base/ShortString.h"
#include "base/Wave.h"

namespace sonavo {
namespace {

using testing::ElementsAre;

TEST(Numbers, HalvesGoToEvenAndNothingOverflows) {
    EXPECT_THAT((std::array{Nearest(0.5), Nearest(1.5), Nearest(-2.5), Trunc(-2.9)}), ElementsAre(0, 2, -2, -2));
    EXPECT_THAT((std::array{Nearest(1e30), Trunc(-INFINITY), Nearest(NAN)}), ElementsAre(INT_MAX, INT_MIN, 0));
}

TEST(Numbers, RealsAreReadFromAndWrittenToShortStrings) {
    EXPECT_DOUBLE_EQ(ShortStrToReal(" x1.75;"), 1.75);
    EXPECT_EQ(RealToShortStr(1.75), "1.75");
    EXPECT_EQ(RealToShortStr(100), "100.0");
    EXPECT_EQ(RealToShortStr(0), "0");
}

TEST(Wave, EightBitStereoIsReadPastAnOddChunk) {
    Bytes file = EncodeWaveHeader(4, 22050, 2, 8);
    const Bytes oddChunk{'L', 'I', 'S', 'T', 1, 0, 0, 0, 9, 0};
    file.insert(file.begin() + 36, oddChunk.begin(), oddChunk.end());
    file.insert(file.end(), {128, 255, 0, 129});
    const auto pcm = std::get<PcmRec>(DecodeWave(file));
    EXPECT_THAT(pcm.Samples, ElementsAre(0, 32512, -32768, 256));
    EXPECT_EQ(pcm.Rate, 22050);
    EXPECT_EQ(pcm.Channels, 2);
}

TEST(Wave, OnlyTheWholeFileIsAccepted) {
    const std::vector<int16_t> samples{1, -2, 300};
    const Bytes file = EncodeWave(samples);
    EXPECT_EQ(std::get<PcmRec>(DecodeWave(file)).Samples, samples);
    for (std::size_t size = 0; size < file.size(); ++size) {
        EXPECT_TRUE(std::holds_alternative<WaveFaultEnum>(DecodeWave(ByteSpan(file).first(size)))) << size;
    }
}

TEST(MidiTrackWalker, KeepsRunningStatusAcrossMetaEventsAndStopsAtTheEnd) {
    const Bytes track{0, 0x91, 60, 100, 0, 0xFF, 1, 2, 'h', 'i', 0x81, 0, 60, 0, 0, 0xFF, 0x2F, 0, 7, 7};
    MidiTrackWalker walker(track);
    EXPECT_TRUE(walker.Next()->StartsNote());
    EXPECT_EQ(AsText(walker.Next()->Payload), "hi");
    const auto noteEnd = walker.Next();
    EXPECT_TRUE(noteEnd->EndsNote());
    EXPECT_EQ(noteEnd->Channel(), 1);
    EXPECT_EQ(walker.Tick(), 128);
    EXPECT_TRUE(walker.Next()->IsMeta(metaEndOfTrack));
    EXPECT_FALSE(walker.Next());
    EXPECT_FALSE(walker.Damaged());
}

TEST(MidiTrackWalker, ReportsDamage) {
    for (const Bytes& track : {Bytes{0, 0x90, 60}, Bytes{0, 60, 100}, Bytes{0, 0xFF, 1, 0xFF, 0xFF, 0xFF, 0x7F}}) {
        MidiTrackWalker walker(track);
        EXPECT_FALSE(walker.Next());
        EXPECT_TRUE(walker.Damaged());
    }
}

}  // namespace
}  // namespace sonavo
