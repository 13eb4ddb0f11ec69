#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <numeric>
#include <sstream>
#include <thread>

#include "base/Bytes.h"
#include "base/Paths.h"
#include "base/Rounding.h"
#include "base/Wave.h"
#include "content/Accompaniment.h"
#include "content/Catalogue.h"
#include "content/LessonSong.h"
#include "content/StandardOptions.h"
#include "engine/Options.h"
#include "engine/Pitch.h"
#include "screens/exercise/TakeFile.h"
#include "support/TestMidi.h"
#include "support/desktop/Learner.h"
#include "support/music/Performers.h"
#include "users/Scores.h"
#include "users/Users.h"

namespace sonavo {
namespace {

using Samples = std::vector<int16_t>;
using namespace std::chrono_literals;

Samples Record(const SoundFunction& sound, double lengthMs) {
    Samples samples(Nearest(MsToSamples(lengthMs)));
    for (int index = 0; int16_t & sample : samples) sample = static_cast<int16_t>(sound(SamplesToMs(index++)));
    return samples;
}

Samples SungNote(int pitch) {
    return Record([pitch](double timeMs) { return 20000 * VoiceSample(PitchFrequency(pitch), timeMs); }, 8000);
}

bool IsLoud(int16_t sample) { return std::abs(sample) > 1000; }

/// Mono, 16 bits at 44100 Hz, spelt out field by field.
Bytes WaveFileOf(const Bytes& samples) {
    ByteWriter file;
    const auto size = static_cast<uint32_t>(samples.size());
    file.Text("RIFF");
    file.Little<uint32_t>(36 + size);
    file.Text("WAVEfmt ");
    for (const uint32_t field : {16, 1 | 1 << 16, 44100, 88200, 2 | 16 << 16}) file.Little<uint32_t>(field);
    file.Text("data");
    file.Little<uint32_t>(size);
    file.Append(samples);
    return file.Finish();
}

/// When, within 200 ms of that time, the sound grows most suddenly.
double OnsetNear(const Samples& sound, double timeMs) {
    const auto energy = [&](int fromMs, int toMs) {
        const auto from = sound.begin() + Nearest(MsToSamples(fromMs)), to = sound.begin() + Nearest(MsToSamples(toMs));
        return std::accumulate(from, to, 1e5, [](double sum, int16_t sample) { return sum + sample * sample; });
    };
    int onsetMs = 0;
    double steepest = 0;
    for (int ms = Nearest(timeMs) - 200; ms < timeMs + 200; ++ms) {
        const double rise = energy(ms, ms + 15) / energy(ms - 30, ms);
        if (rise > steepest) std::tie(steepest, onsetMs) = std::pair(rise, ms);
    }
    return onsetMs;
}

/// Alto at the lessons' exercises.
class ExerciseTest : public Learner {
protected:
    /// From lesson 2's options: C4 up to C5, each note after its reference, until the score page shows.
    void SingTheScaleToTheScorePage() {
        ClickToReach(780, 596, "the warm-up");
        for (const int pitch : {27, 29, 31, 32, 34, 36, 38, 39}) {
            WaitForNextIcon("listening");
            WaitForNextIcon("singing");
            desktop.SoundIntoMicrophone(SungNote(pitch));
        }
        WaitForNextIcon("relaxing");
        WaitForNextIcon("the score page");
        std::this_thread::sleep_for(500ms);
    }

    void ShowOptions() { ClickAndPause(515, 453); }

    // The options' rows are given by their distance from the window's bottom.
    void Tick(int rowY) { ClickAndPause(762, 756 - rowY); }
    void Choose(int rowY, int item) {
        Tick(rowY);
        Tick(rowY - 22 * (item + 1));
    }

    /// From the warm-up through the count-off, the song and the relaxing to the score page.
    void Go() {
        goMs_ = NowMs();
        ClickToReach(780, 596, "the warm-up");
        Await(
            "the take", [&] { return exists(TakeFile()); }, 120'000);
        takeMs_ = NowMs();
        std::this_thread::sleep_for(3s);
    }

    /// Of the frames that the clock gave from Go until the take was written. A few changes of phase draw nothing.
    double ShareOfFramesDrawn() const {
        std::vector<double> times;
        std::istringstream lines(ReadTextFile(desktop.FrameTimesFile(), largestFrameTimes).value_or(""));
        for (double timeMs = 0; lines >> timeMs;) {
            if (timeMs >= goMs_ && timeMs <= takeMs_) times.push_back(timeMs);
        }
        if (times.size() < 2) return 0;
        return static_cast<double>(times.size()) / ((times.back() - times.front()) / tickMs + 1);
    }

    Path TakeFile() const { return desktop.Resource("ResourceFiles/soundout.raw"); }

    static int BestScore(int lesson) {
        LoadScoreFile();
        return GetUserBestScore(lesson, altoId);
    }

    static int Bookmark() {
        LoadUsersFile();
        return GetUserBookmarkLesson(altoId);
    }

private:
    double goMs_ = 0;
    double takeMs_ = 0;
};

TEST_F(ExerciseTest, SingingTheFirstLessonScoresReplaysAndExportsAndStoppingTheNextDoesNot) {
    StartAtLessonList();
    StartLesson(2);
    for (const int pitch : {27, 29, 31, 32, 34, 36, 38, 39}) {
        WaitForNextIcon("listening");
        WaitForNextIcon("singing");
        desktop.SoundIntoMicrophone(SungNote(pitch));
    }
    WaitForNextIcon("relaxing");
    desktop.StartRecordingSpeakers();
    WaitForNextIcon("the score page");
    EXPECT_TRUE(Eventually([&] { return std::ranges::any_of(desktop.SpeakerRecording(), IsLoud); }))
        << "Purrin answers";
    EXPECT_EQ(BestScore(2), 80);
    EXPECT_EQ(Bookmark(), 3);

    // Without the options screens the replay comes first, and its options follow it.
    desktop.StartRecordingSpeakers();
    ClickToReach(710, 530, "the replay");
    WaitForNextIcon("the replay options");
    // Purrin may still have been talking at first.
    const Samples replayed = desktop.SpeakerRecording();
    EXPECT_TRUE(std::any_of(replayed.end() - std::ssize(replayed) / 3, replayed.end(), IsLoud)) << "the take is heard";
    desktop.Click(728, 644);
    Await("the export", [] { return exists(Path("ExportFile.txt")); });
    std::this_thread::sleep_for(500ms);
    const Bytes take = ReadOwnFile(TakeFile(), largestTakeFile).value();
    EXPECT_GT(take.size(), 8u * MsToSamples(1000));
    EXPECT_TRUE(ReadFile("ExportFile.txt", largestWaveFile) == WaveFileOf(take));

    desktop.Click(20, 20);  // dismisses the export's alert
    std::this_thread::sleep_for(500ms);
    ClickAndPause(728, 622);
    StartLesson(3);
    WaitForNextIcon("listening");
    ClickToReach(665, 715, "the score page");
    EXPECT_EQ(BestScore(3), 0);
    EXPECT_EQ(FileSize(TakeFile()), 2u * blockSamples);
}

// Guitar chords make the lesson easier, so the score may not be stored, and the page may not say that it was.
TEST_F(ExerciseTest, AScoreSungWithAnOptionChangedIsNeitherStoredNorCelebrated) {
    StartAtLessonList();
    ShowOptions();
    StartLesson(2);
    Tick(328);
    SingTheScaleToTheScorePage();
    EXPECT_EQ(BestScore(2), 0);
    // The line under the comparison, where "Congratulations!" would stand.
    const std::vector<uint32_t> line = desktop.Pixels(28, 420, 200, 18);
    EXPECT_TRUE(std::ranges::all_of(line, [&](uint32_t pixel) { return pixel == line.front(); }));
    // The same line holds words once the run counts.
    ClickToReach(845, 552, "the overview again");
    ClickToReach(720, 598, "the options, standard again");
    SingTheScaleToTheScorePage();
    EXPECT_EQ(BestScore(2), 80);
    const std::vector<uint32_t> praised = desktop.Pixels(28, 420, 200, 18);
    EXPECT_FALSE(std::ranges::all_of(praised, [&](uint32_t pixel) { return pixel == praised.front(); }));
}

TEST_F(ExerciseTest, InSilenceTheRunWaitsUntilSkip) {
    StartAtLessonList();
    StartLesson(2);
    WaitForNextIcon("listening");
    WaitForNextIcon("singing");
    const auto singing = Icon();
    EXPECT_FALSE(Eventually([&] { return Icon() != singing; }, 5000));
    ClickToReach(665, 740, "the next note");
}

// In every bar the clicks have the beats, and the other three sounds each a half beat of their own.
TEST_F(ExerciseTest, AtTheSpeakersASongsFourSoundsStayWithinATickAndItsFramesAreDrawn) {
    constexpr int lesson = 10, bars = 10;
    std::string notes = "X:1\nT:Turns\nM:4/4\nL:1/16\nQ:1/4=60\nK:C\n", chords = notes;
    // A rendering starts with its first note.
    TestTrack accompaniment = TestTrack().Tempo(60).Note(0, testQuarter / 8, 48);
    for (int bar = 0; bar < bars; ++bar) {
        notes += "z10 c z5 |\n";
        chords += "z14 \"C\"C2 |\n";
        accompaniment.Note(bar * 4 * testQuarter + 3 * testQuarter / 2, testQuarter / 8, 72, 127);
    }
    const Path folder = LessonFolder(lesson);
    std::filesystem::remove_all(folder);
    PutFile(folder / notesFileName, notes);
    PutFile(folder / chordsFileName, chords);
    PutFile(folder / partsFileName, "Song\n1\n0; " + std::to_string(3 * bars - 1) + "; f; 27; 39; a; 36; n.\n");
    PutFile(folder / accompanimentFileName, TestMidi({accompaniment}));

    StartAtLessonList();
    ShowOptions();
    StartLesson(lesson);
    Choose(350, static_cast<int>(VoiceEnum::sinus));
    Tick(328);
    Choose(306, static_cast<int>(ClickEnum::beatClicks));
    Tick(284);
    desktop.StartRecordingSpeakers();
    Go();

    const Samples heard = desktop.SpeakerRecording();
    const double songStartMs =
        SamplesToMs(static_cast<double>(std::ranges::find_if(heard, IsLoud) - heard.begin())) + 4000;
    ASSERT_GT(SamplesToMs(static_cast<double>(heard.size())), songStartMs + bars * 4000 + 500);
    std::map<int, std::vector<double>> barsApart;
    for (int bar = 0; bar < bars; ++bar) {
        std::vector<double> delays;  // of the click, the accompaniment, the melody and the chord
        for (const int placeMs : {1000, 1500, 2500, 3500}) {
            const double dueMs = songStartMs + bar * 4000 + placeMs;
            delays.push_back(OnsetNear(heard, dueMs) - dueMs);
        }
        if (std::ranges::max(delays) - std::ranges::min(delays) > tickMs) barsApart[bar] = delays;
    }
    // A busy machine may hold up a single sound. Drift, or a lost block, stays.
    EXPECT_LE(barsApart.size(), 1u) << testing::PrintToString(barsApart);
    EXPECT_GE(ShareOfFramesDrawn(), 0.99);
}

// The claps stand in for the accompaniment and the microphone hears the speakers: a learner who claps exactly in time
// with what comes out of them, delayed by both devices.
TEST_F(ExerciseTest, ARhythmClappedInTimeIsGradedGood) {
    constexpr int lesson = 8;
    ApplyStandardOptions(lesson);
    LoadLessonSong(lesson);
    const auto claps = [](double timeMs) {
        const auto song = std::span(Tables.Notes).first(Tables.NoteCount);
        const NoteRec& note = *(std::ranges::upper_bound(song, Trunc(timeMs), {}, &NoteRec::StartMs) - 1);
        return note.IsRest() || note.ContinuesTie() ? 0 : 25000 * ClapSample(timeMs - note.StartMs);
    };
    PutFile(LessonFolder(lesson) / AccompanimentCacheName(Options.Tempo, 0),
            EncodeWave(Record(claps, Tables.Notes[Tables.NoteCount].StartMs)));

    desktop.PutMicrophoneAtSpeakers();
    StartAtLessonList();
    ShowOptions();
    StartLesson(lesson);
    Tick(284);
    Go();
    EXPECT_EQ(Bookmark(), lesson + 1) << "grade 2 and above move the bookmark on";
}

// The keyboard gives the é as its Latin-1 byte, and the system spells the file's name in UTF-8.
TEST_F(ExerciseTest, ASongWhoseNameHasAnAccentedLetterIsImportedByTypingIt) {
    const Path song = std::filesystem::absolute("café.mid");
    PutFile(song, ScaleMidi());
    StartAtLessonList();
    StartImport(song);
    Await("the favourite", [] { return exists(LessonFolder(firstFavoriteLesson) / notesFileName); });
    EXPECT_TRUE(ReadOwnFile(LessonFolder(firstFavoriteLesson) / accompanimentFileName, largestMidiFile) ==
                ReadFile(song, largestMidiFile));
}

}  // namespace
}  // namespace sonavo
