#include <gmock/gmock.h>

#include <cstdlib>
#include <stdexcept>

#include "Listening.h"
#include "audio/Instruments.h"
#include "audio/Singing.h"
#include "audio/SoundFile.h"
#include "audio/Speech.h"
#include "support/TestFiles.h"

namespace sonavo::tools {
namespace {

double PeakBetween(const Signal& signal, double from, double to) {
    return Peak(std::span(signal).subspan(SampleCount(from), SampleCount(to - from)));
}

TEST(Speech, IsLevelledFollowsItsRateAndIsSpokenOnlyOnce) {
    const TemporaryFolder cache;
    setenv("SONAVO_VOICE_CACHE", cache.Location().c_str(), 1);
    const std::string text = R"(Say "hello" (twice), and sing along.)";
    const std::vector<SpeechRec> lines{{text}, {text, fastestSpeechRate}, {text}};
    const std::vector<Signal> clips = Speak(lines);
    EXPECT_NEAR(Seconds(clips[0]) / Seconds(clips[1]), fastestSpeechRate, 0.1);
    EXPECT_NEAR(Loudness(clips[1]), speechLoudness, 0.005);
    EXPECT_THROW(Speak(std::vector<SpeechRec>{{text, 1.3}}), std::invalid_argument);

    const std::string path = std::getenv("PATH");
    setenv("PATH", "/nowhere", 1);
    EXPECT_EQ(Speak(lines), clips);
    EXPECT_THROW(Speak(std::vector<SpeechRec>{{"Something new."}}), std::runtime_error);
    setenv("PATH", path.c_str(), 1);
}

TEST(Singing, KeepsToPitchAndTimeThroughWordsMelismasAndRests) {
    const std::vector<SungNoteRec> notes{
        {"Twin-", 15, 0.5, 0.8}, {"kle,", 22, 1.3, 0.8}, {"_", 24, 2.1, 0.8},
        {"o'er", 45, 3.5, 0.8},  {"hmm", 3, 4.3, 0.8},   {"strengths", 10, 5.1, 0.02},
    };
    for (const SingerEnum singer : {SingerEnum::male, SingerEnum::female}) {
        const Signal song = Sing(notes, DictionEnum::english, singer);
        for (const SungNoteRec& note : std::span(notes).first(5)) {
            EXPECT_LT(WorstCents(song, note.Pitch, note.Start + 0.2, note.Start + 0.4), 5) << note.Text;
            EXPECT_GT(PeakBetween(song, note.Start, note.Start + 0.06), 0.05) << note.Text;
        }
        EXPECT_EQ(PeakBetween(song, 2.95, 3.4), 0);
    }
}

TEST(Instruments, GuitarStringsAreInTune) {
    for (const int pitch : {7, 15, 22, 28, 34})
        EXPECT_LT(WorstCents(GuitarNote(pitch, 4.5), pitch, 0.3, 4), 5) << pitch;
}

TEST(SoundFiles, ResamplingKeepsAToneAndClippingIsRefused) {
    const TemporaryFolder folder;
    Signal tone = SineNote(60, 0.5);
    WriteSound(folder / "tone.wav", tone, 16000);
    Signal difference = ReadWaveSignal(folder / "tone.wav");
    MixInto(difference, tone, 0, -1);
    EXPECT_LT(Peak(difference), 0.001);

    Scale(tone, 10);
    EXPECT_THROW(WriteSound(folder / "loud.ogg", tone), std::runtime_error);
}

}  // namespace
}  // namespace sonavo::tools
