#include "base/Ogg.h"
#include "base/Wave.h"
#include "content/Catalogue.h"
#include "content/StandardOptions.h"
#include "engine/Pitch.h"
#include "engine/Song.h"
#include "frame/Sound.h"
#include "frame/SoundBank.h"
#include "frame/SoundFileNames.h"
#include "frame/TextEdit.h"
#include "screens/MenuTest.h"
#include "support/TestMidi.h"

namespace sonavo {
namespace {

constexpr int tempoY = 282;
constexpr int transposeY = 260;
constexpr int sensitivityY = 238;
constexpr int accuracyY = 216;

class ExerciseOptionsTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        OpenSongOptions();
    }
};

std::vector<int16_t> AccompanimentSamples() { return scripted::BufferContent(SoundBuffers[accompaniment]).Samples; }

TEST_F(ExerciseOptionsTest, EachCheckBoxFlipsItsOwnOption) {
    using Rec = LessonOptionsRec;
    const struct {
        int X, Y;
        bool Rec::*Option;
    } boxes[] = {
        {340, 392, &Rec::RhythmKick},
        {340, 370, &Rec::BlindExercise},
        {340, 348, &Rec::WaitTillHit},
        {340, 326, &Rec::RepeatPartOnMiss},
        {760, 568, &Rec::ShowPitchProgression},
        {760, 546, &Rec::ShowPitchWithAmplitude},
        {760, 524, &Rec::ShowAmplitudeProgression},
        {760, 502, &Rec::ShowOnBeatHints},
        {760, 480, &Rec::ShowCountingHints},
        {760, 458, &Rec::ShowScope},
        {760, 436, &Rec::ShowCatFigure},
        {760, 328, &Rec::PlayGuitarChords},
        {760, 284, &Rec::PlayAccompaniment},
    };
    Rec expected = LessonOptionTable[songLesson];
    for (const auto& [x, y, option] : boxes) {
        Click(x, windowHeight - y - 9);
        expected.*option = !(expected.*option);
        EXPECT_TRUE(Options == expected) << "at " << x << ", " << y;
    }
}

TEST_F(ExerciseOptionsTest, MenusSetTheirOptionsAndRelabelTheNotes) {
    const struct {
        int X, Y, Item;
    } choices[] = {{340, 458, 5}, {340, 436, 3}, {340, 414, 2}, {340, 304, 4},
                   {760, 350, 2}, {760, 306, 5}, {760, 416, 2}};
    for (const auto& [x, y, item] : choices) {
        Click(x, windowHeight - y - 9);
        Click(x, windowHeight - y - 9 + 22 * (item + 1));
    }
    EXPECT_EQ(Options.NoteAssistance, NoteAssistEnum::lastNoteOnly);
    EXPECT_EQ(Options.AssistanceVoice, VoiceEnum::sinus);
    EXPECT_EQ(Options.AssistanceClick, ClickEnum::halfbeatClicks);
    EXPECT_EQ(Options.CountOff, CountOffEnum::withRandomNote);
    EXPECT_EQ(Options.SongPartVoice, VoiceEnum::male);
    EXPECT_EQ(Options.BeatClicks, ClickEnum::rhythmClickVoice);
    EXPECT_EQ(Tables.Notes[2].Label, "Mi");
}

TEST_F(ExerciseOptionsTest, TheTextRowOutlastsTheLessonThatTheOtherOptionsBelongTo) {
    Click(760, windowHeight - 416 - 9);
    Click(760, windowHeight - 416 - 9 + 22 * 3);
    Click(340, windowHeight - 392 - 9);
    ClickText("ChangeLesson");
    WaitForScreen(screenLessonSelection);
    OpenSongOptions();
    EXPECT_TRUE(Options == LessonOptionTable[songLesson]);
    EXPECT_EQ(LabelMode, LabelModeEnum::solfege);
    EXPECT_TRUE(Shows("Solfege"));
    EXPECT_EQ(Tables.Notes[2].Label, "Mi");
}

TEST_F(ExerciseOptionsTest, EntriesAreCheckedAgainstTheirRanges) {
    const struct {
        int Y;
        const char* Keys;
        const int& Option;
        int Value;
        const char* Message;
    } cases[] = {
        {tempoY, "200\n", Options.Tempo, 200, "Tempo set to 200"},
        {tempoY, "201\n", Options.Tempo, 60, "Tempo reset to Default"},
        {tempoY, "+3+x0\t", Options.Tempo, 30, "Tempo set to 30"},
        {tempoY, "29\n", Options.Tempo, 60, "Tempo reset to Default"},
        {tempoY, "\n", Options.Tempo, 60, "060"},
        {tempoY, "4294967396\n", Options.Tempo, 60, "Tempo reset to Default"},
        {transposeY, "-12\n", Options.Transpose, -12, "Composition transposed -12halfsteps"},
        {transposeY, "-\n", Options.Transpose, 0, "No transpose made"},
        {transposeY, "13\n", Options.Transpose, 0, "No transpose made"},
        {transposeY, "\n", Options.Transpose, 0, "Composition transposed 0halfsteps"},
        {sensitivityY, "500\n", Options.PitchSensitivitySetting, 500, "pitch sensitivity changed to 500"},
        {sensitivityY, "0\n", Options.PitchSensitivitySetting, 50, "Pitch Sensitivity reset to default"},
        {sensitivityY, "\n", Options.PitchSensitivitySetting, 10, "pitch sensitivity changed to 10"},
        {sensitivityY, "+\n", Options.PitchSensitivitySetting, 50, "Pitch Sensitivity reset to default"},
        {accuracyY, "-20\n", Options.BeatAccuracy, 20, "BeatAccuracy changed to 20"},
        {accuracyY, "21\n", Options.BeatAccuracy, 12, "BeatAccuracy reset to default"},
    };
    for (const auto& [y, keys, option, value, message] : cases) {
        EnterNumber(y, keys);
        EXPECT_EQ(option, value) << keys;
        EXPECT_TRUE(Shows(message)) << keys << ShownTexts();
        EXPECT_EQ(EditedField(), nullptr) << keys;
    }
    Press(Key::enter);
    EXPECT_EQ(CurrentScreen, screenExercise);
}

TEST_F(ExerciseOptionsTest, BeatAccuracyStartsEmptyAndEscapeKeepsTheOldValue) {
    Click(366, windowHeight - accuracyY - 9);
    Type("7\n");
    EXPECT_EQ(Options.BeatAccuracy, 7);
    EnterNumber(accuracyY, "15");
    Press(Key::escape);
    EXPECT_EQ(Options.BeatAccuracy, 7);
    EXPECT_TRUE(Shows("Click \"Go\" to start the lesson"));
}

TEST_F(ExerciseOptionsTest, ChangesReachTheSongAndTheAccompanimentAndInfoUndoesThemAll) {
    const NoteRec standardNote = Tables.Notes[3];
    const auto standardAccompaniment = AccompanimentSamples();

    EnterNumber(transposeY, "-5\n");
    EXPECT_TRUE(FileSize(Resource("Lesson7/A060_0-5_Accompaniment.wav")));
    EnterNumber(tempoY, "120\n");
    EnterNumber(sensitivityY, "200\n");
    EXPECT_EQ(Tables.Notes[3].Pitch, standardNote.Pitch - 5);
    EXPECT_EQ(Tables.Notes[3].StartMs, 1500);
    EXPECT_NEAR(Tables.Notes[3].BandHigh, PitchFrequency(Tables.Notes[3].Pitch + 2), 0.01);
    EXPECT_LT(AccompanimentSamples().size(), standardAccompaniment.size());

    ClickText("Info");
    WaitForText("nursery rhyme");
    ClickText("Close");
    WaitForScreen(screenExerciseOptions);
    EXPECT_TRUE(Options == LessonOptionTable[songLesson]);
    EXPECT_EQ(Tables.Notes[3].Pitch, standardNote.Pitch);
    EXPECT_EQ(Tables.Notes[3].StartMs, standardNote.StartMs);
    EXPECT_EQ(Tables.Notes[3].BandHigh, standardNote.BandHigh);
    EXPECT_TRUE(AccompanimentSamples() == standardAccompaniment);
}

/// The bar under the sound options, filled so far in pixels; -1 when the page shows none.
double RenderingBarFill() {
    for (const scripted::ShapeRec& shape : scripted::ShownFrame().Shapes) {
        if (shape.Kind == scripted::ShapeEnum::rectangle && shape.Points[0].Y == 222) {
            return std::abs(shape.Points[1].X - shape.Points[0].X);
        }
    }
    return -1;
}

TEST_F(ExerciseOptionsTest, ANewTempoIsRenderedWhileThePageGoesOnAndGoWaitsForIt) {
    TestTrack tune = TestTrack().Tempo(60);
    for (int beat = 0; beat < 40; ++beat) tune.Note(beat * testQuarter, testQuarter, 48 + beat % 12);
    PutFile(Resource("Lesson7") / accompanimentFileName, TestMidi({tune}));
    scripted::FrameCostMs = 20;
    EnterNumber(tempoY, "90\n");
    const Path cache = Resource("Lesson7/A090_00_Accompaniment.wav");
    std::vector<double> fills;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (exists(cache)) return true;
            fills.push_back(RenderingBarFill());
            EXPECT_TRUE(Shows("Tempo set to 90"));
            return false;
        },
        60'000));
    EXPECT_GE(fills.size(), 3u) << "frames while the song of 27 seconds at 90 is rendered";
    EXPECT_TRUE(std::ranges::is_sorted(fills));
    EXPECT_GE(fills.front(), 0);
    RunFor(200);
    EXPECT_EQ(RenderingBarFill(), -1) << "the bar goes when the rendering is done";

    EnterNumber(tempoY, "80\n");
    const Path slower = Resource("Lesson7/A080_00_Accompaniment.wav");
    ASSERT_FALSE(exists(slower));
    ClickText("Go");
    ASSERT_TRUE(exists(slower)) << "the run begins with its accompaniment";
    const Bytes file = *ReadFile(slower, largestWaveFile);
    EXPECT_EQ(AccompanimentSamples(), std::get<PcmRec>(DecodeWave(file)).Samples);
}

TEST_F(ExerciseOptionsTest, ListenRepeatsTheSampleUntilClosed) {
    PutFile(Resource("Lesson7") / sampleFileName, *ReadFile(Resource(loadingTuneName), largestOggClip));
    const int buffers = scripted::LiveBuffers();
    scripted::PlayedSounds.clear();

    ClickText("Listen");
    WaitForText("Playing Sample Lesson7 Voice: Flute; Tempo: 60;  Key: C Major;");
    EXPECT_TRUE(Shows("GuitarChords: On; Accompaniment: Off; BeatClicks: noClicks"));
    RunFor(53'000);
    ASSERT_EQ(scripted::PlayedSounds.size(), 2u);
    EXPECT_NEAR(scripted::PlayedSounds[1].TimeMs - scripted::PlayedSounds[0].TimeMs, 52'000, 100);

    Press(Key::enter);
    WaitForScreen(screenExerciseOptions);
    EXPECT_FALSE(SourceIsPlaying(SoundSources[sourceVoice]));
    EXPECT_EQ(scripted::LiveBuffers(), buffers);
}

TEST_F(ExerciseOptionsTest, TheNextStartPlaysTheSampleThatTheLastOneLeftPlaying) {
    PutFile(Resource("Lesson7") / sampleFileName, *ReadFile(Resource(loadingTuneName), largestOggClip));
    ClickText("Listen");
    WaitForText("Playing Sample Lesson7");

    StartAgainAtLessonList();
    OpenSongOptions();
    scripted::PlayedSounds.clear();
    ClickText("Listen");
    WaitForText("Playing Sample Lesson7");
    RunFor(1000);
    EXPECT_EQ(scripted::PlayedSounds.size(), 1u);
}

TEST_F(ExerciseOptionsTest, ALessonWithoutASampleSaysSo) {
    CurrentLesson = firstIntervalLesson;
    scripted::PlayedSounds.clear();
    ClickText("Listen");
    WaitForText("No Sample recorded");
    RunFor(1000);
    EXPECT_TRUE(scripted::PlayedSounds.empty());
}

}  // namespace
}  // namespace sonavo
