#include "RunFixture.h"
#include "engine/Names.h"
#include "frame/FrameClock.h"
#include "scoreview/Score.h"
#include "screens/exercise/TakeFile.h"

namespace sonavo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RunTest : public RunFixture {
protected:
    static std::uintmax_t TakeBlocks() { return FileSize(TakeFilePath()).value() / (2 * blockSamples); }
    static void WaitForNote(int note) {
        ASSERT_TRUE(RunUntil([note] { return Timeline.CurrentNote == note; }));
    }
};

TEST_F(RunTest, ASungScaleScoresEveryNoteDrawsEveryTickAndKeepsEveryBlock) {
    SetTestSong(scale);
    scripted::RoomSound = Singer();
    StartRun();
    WaitForText("Synchronize with beat,imagine note");
    WaitForText("Sing 8 notes");
    const int framesBefore = scripted::FramesShown();
    WaitForText("Relax");
    EXPECT_EQ(scripted::FramesShown() - framesBefore, Take.TakeTickCount + 1);
    FinishRun();

    EXPECT_EQ(Totals.NoteOkCount, 8);
    EXPECT_EQ(Take.TakeTickCount, 171);
    EXPECT_GE(Totals.PitchHitCount, 160);
    EXPECT_GE(Totals.LoudnessCount, 170);

    const std::vector<int16_t> take = LoadTakeFile();
    ASSERT_EQ(take.size(), 173u * blockSamples);
    EXPECT_EQ(std::count(take.begin(), take.begin() + blockSamples, 0), blockSamples);
}

TEST_F(RunTest, ClapsScoreByTheirTiming) {
    SetTestSong(scale);
    Song.ExerciseType = ExerciseTypeEnum::rhythm;
    scripted::RoomSound = Clapper({.LateMs = 2});
    StartRun();
    WaitForText("Clap 8 notes");
    FinishRun();
    EXPECT_EQ(Totals.OnBeatScore, 70) << "the run ends before the last note does";
    EXPECT_EQ(Run(Clapper({.LateMs = 60}))[1], 35);
    EXPECT_EQ(Run(Clapper({.LateMs = 200}))[1], 0);
}

TEST_F(RunTest, TheSongTakesOverTheBeatOfTheCountOffAndItsSoundsStayTogether) {
    SetTestSong(scale, 70);
    Options.CountOff = CountOffEnum::withFirstNote;
    Options.SongPartVoice = VoiceEnum::sinus;
    Options.BeatClicks = ClickEnum::beatClicks;
    Options.PlayGuitarChords = Options.PlayAccompaniment = true;
    Run(Singer());

    const auto clicks = Heard(sourceEffects), notes = Heard(sourceMelody), chords = Heard(sourceChords);
    ASSERT_EQ(clicks.size(), 12u);
    ASSERT_EQ(notes.size(), 9u);
    ASSERT_EQ(chords.size(), 2u);
    const auto expectOnBeat = [&](const HeardRec& heard, int beat) {
        EXPECT_NEAR(heard.TimeMs - clicks[0].TimeMs, beat * Song.MsPerBeat, 4) << "sound " << heard.Sound;
    };
    for (int beat = 0; beat < 12; ++beat) expectOnBeat(clicks[beat], beat);
    for (int note = 0; note < 8; ++note) expectOnBeat(notes[note + 1], 4 + note);
    expectOnBeat(chords[1], 8);
    ASSERT_EQ(Heard(sourceAccompaniment).size(), 1u);
    expectOnBeat(Heard(sourceAccompaniment)[0], 4);
    EXPECT_EQ(notes[0].Sound, fluteC4);
    EXPECT_EQ(notes[8].Sound, SineSound(39));
}

TEST_F(RunTest, EachKindOfCountOffSoundsItsNoteAndEvenTheShortestEnds) {
    const std::pair<CountOffEnum, std::vector<SoundEnum>> cases[] = {
        {CountOffEnum::noCountOff, {}},
        {CountOffEnum::countOffOn, {}},
        {CountOffEnum::withFirstNote, {fluteD4}},
        {CountOffEnum::withRefNote, {fluteA4}},
        {CountOffEnum::withRandomNote, {fluteG4}},
    };
    for (const auto& [kind, notes] : cases) {
        SetTestSong({{restPitch}, {29}}, 200);
        Options.CountOff = kind;
        Options.AssistanceClick = ClickEnum::rhythmClickVoice;
        Run({});
        EXPECT_EQ(SoundsHeard(sourceMelody), notes);
        EXPECT_EQ(SoundsHeard(sourceEffects).size(), kind == CountOffEnum::noCountOff ? 0u : 4u);
    }
    for (const auto& [anacrusis, clicks] : {std::pair{48, 3u}, {1, 1u}}) {
        Song.Anacrusis = anacrusis;
        Run({});
        EXPECT_EQ(SoundsHeard(sourceEffects).size(), clicks);
    }
}

TEST_F(RunTest, EachKindOfClickCountsItsOwnPositions) {
    constexpr SoundEnum beat = countNumClick, half = countAndClick, quarter = countQuarterClick;
    const std::pair<ClickEnum, std::vector<SoundEnum>> cases[] = {
        {ClickEnum::noClicks, {}},
        {ClickEnum::beatClicks, {beat, beat}},
        {ClickEnum::halfbeatClicks, {beat, half, beat, half}},
        {ClickEnum::quarterbeatClicks, {beat, quarter, half, quarter, beat, quarter, half, quarter}},
        {ClickEnum::rhythmClick, {beat, quarter, beat}},
        {ClickEnum::rhythmClickVoice, {SpokenCountSound(1), spokenA, SpokenCountSound(2)}},
    };
    for (const auto& [kind, sounds] : cases) {
        SetTestSong({{27, 12}, {27, 20}});
        Options.CountOff = CountOffEnum::noCountOff;
        Options.BeatClicks = kind;
        Run({});
        EXPECT_EQ(SoundsHeard(sourceEffects), sounds);
    }
}

TEST_F(RunTest, EachKindOfAssistanceIsHeardBeforeItsPartAndLeftOutOfTheTake) {
    struct CaseRec {
        NoteAssistEnum Kind;
        const char* Title;
        std::vector<SoundEnum> Notes;
    };
    const CaseRec cases[] = {
        {NoteAssistEnum::wholePart, "Listen 2 notes", {fluteC4, fluteD4, fluteE4, fluteF4}},
        {NoteAssistEnum::firstNoteOnly, "Listen 1 note", {fluteC4, fluteE4}},
        {NoteAssistEnum::lastNoteOnly, "Listen 1 note", {fluteD4, fluteF4}},
        {NoteAssistEnum::referenceNote, "Listen to a reference note", {fluteA4, fluteA4}},
        {NoteAssistEnum::randomRefNote, "Listen to a random reference note", {fluteG4, fluteG4}},
    };
    for (const CaseRec& one : cases) {
        SCOPED_TRACE(one.Title);
        SetTestSong({{27}, {29}, {31}, {32}}, 60, 2);
        Options.NoteAssistance = one.Kind;
        scripted::RoomSound = Singer();
        StartRun();
        for (int part = 0; part < 2; ++part) {
            WaitForText(one.Title);
            WaitForText("Sing 2 notes");
        }
        FinishRun();
        EXPECT_EQ(SoundsHeard(sourceMelody), one.Notes);
        EXPECT_EQ(Totals.NoteOkCount, 4);
        EXPECT_EQ(TakeBlocks(), 87u);
    }
}

TEST_F(RunTest, ListeningAndSingingKeepOneBeat) {
    SetTestSong(scale, 77, 2);
    Options.NoteAssistance = NoteAssistEnum::wholePart;
    Options.AssistanceClick = Options.BeatClicks = ClickEnum::beatClicks;
    Run(Singer());
    const auto clicks = Heard(sourceEffects);
    ASSERT_EQ(clicks.size(), 20u);
    for (int beat = 1; beat < 20; ++beat) {
        EXPECT_NEAR(clicks[beat].TimeMs - clicks[beat - 1].TimeMs, Song.MsPerBeat, tickMs) << beat;
    }
}

TEST_F(RunTest, EachDisplayOptionAddsItsLayerToTheRun) {
    SetTestSong(scale);
    LabelMode = LabelModeEnum::solfege;
    RefreshNoteLabels();
    scripted::RoomSound = Singer();
    StartRun();
    WaitForNote(3);
    EXPECT_TRUE(Shows("Do Re Mi"));

    const auto thingsDrawn = [] {
        DrawExerciseScore(View, FrameClock.CaptureClockMs, Timeline.MelodyCursor, Timeline.ChordCursor);
        SwapBuffers();
        const scripted::FrameRec& frame = scripted::ShownFrame();
        std::size_t count = frame.Texts.size() + frame.Pictures.size();
        for (const scripted::ShapeRec& shape : frame.Shapes) count += shape.Points.size();
        return count;
    };
    int position = 0;
    for (bool* option :
         {&Options.ShowPitchProgression, &Options.ShowPitchWithAmplitude, &Options.ShowAmplitudeProgression,
          &Options.ShowOnBeatHints, &Options.ShowCountingHints, &Options.ShowScope, &Options.ShowCatFigure}) {
        *option = false;
        const std::size_t without = thingsDrawn();
        *option = true;
        EXPECT_GT(thingsDrawn(), without) << "option " << position;
        ++position;
    }
    const std::size_t withNotes = thingsDrawn();
    Options.BlindExercise = true;
    EXPECT_LT(thingsDrawn(), withNotes);
}

TEST_F(RunTest, AnEarlyStopInheritsNothingFromTheLastRun) {
    SetTestSong(scale, 60, 2);
    Options.NoteAssistance = NoteAssistEnum::referenceNote;
    for (const char* moment : {"Synchronize", "Listen to"}) {
        ASSERT_EQ(Run(Singer())[2], 8);
        StartRun();
        WaitForText(moment);
        RunFor(500);
        Press(Key::enter);
        FinishRun();
        EXPECT_EQ(CurrentTotals(), TotalCounts{});
        EXPECT_EQ(Take.TakeTickCount, -1);
        EXPECT_EQ(TakeBlocks(), 1u);
        EXPECT_EQ(Timeline.MelodyCursor, 0);
        EXPECT_EQ(Tables.Notes[0].Pitch, 27) << "the reference note has gone again";
    }
}

TEST_F(RunTest, TheRunAndItsAccompanimentWaitForThePitchOrForSkip) {
    SetTestSong(scale, 60, 2);
    Options.NoteAssistance = NoteAssistEnum::firstNoteOnly;
    Options.WaitTillHit = Options.PlayAccompaniment = true;
    StartRun();
    WaitForText("Sing 2 notes");
    RunFor(10'000);
    EXPECT_EQ(Timeline.CurrentNote, 0);
    EXPECT_LT(AccompanimentMs(), 400);

    ClickText("Skip");
    WaitForNote(1);
    RunFor(3000);
    scripted::RoomSound = Singer();
    WaitForNote(5);
    EXPECT_NEAR(AccompanimentMs(), FrameClock.CaptureClockMs - Timeline.TimeShiftMs, 5);
    FinishRun();
    EXPECT_EQ(Totals.NoteOkCount, 7);
}

TEST_F(RunTest, AMissedPartIsSungAgainWithItsOwnAccompaniment) {
    for (const NoteAssistEnum assistance : {NoteAssistEnum::noNote, NoteAssistEnum::lastNoteOnly}) {
        SetTestSong({{27}, {29}, {31}, {32}, {34}, {36}}, 60, 2);
        Options.NoteAssistance = assistance;
        Options.RepeatPartOnMiss = Options.PlayAccompaniment = true;
        scripted::RoomSound = Singer({.Omits = [](int note) { return note == 2 || note == 7; }});
        StartRun();
        WaitForNote(5);
        EXPECT_NEAR(AccompanimentMs(), FrameClock.CaptureClockMs - 2000, 5);
        FinishRun();

        std::vector<int> sung;
        for (int note = 0; note < Tables.NoteCount; ++note) sung.push_back(Tables.Notes[note].Pitch);
        EXPECT_THAT(sung, ElementsAre(27, 29, 31, 32, 31, 32, 34, 36, 34, 36));
        EXPECT_EQ(Totals.NoteOkCount, 8);
    }
    EXPECT_THAT(SoundsHeard(sourceMelody), ElementsAre(fluteD4, fluteF4, fluteF4, fluteA4, fluteA4));
}

TEST_F(RunTest, SkipEndsTheRepetitionsEvenBeforeTheFirstTick) {
    SetTestSong({{27}, {29}});
    Options.CountOff = CountOffEnum::noCountOff;
    Options.RepeatPartOnMiss = true;
    StartRun();
    while (FrameClock.NextMelodyEventMs == noEventMs) scripted::FireTimer();
    ASSERT_EQ(Timeline.TickIndex, -1);
    scripted::SendInput({InputKindEnum::release, {660, 25}});
    FinishRun();
    EXPECT_EQ(Tables.NoteCount, 2);
}

TEST_F(RunTest, AfterFiveMinutesTheRunEndsAndTheWholeTakeIsKept) {
    SetTestSong(scale);
    Options.WaitTillHit = true;
    Run([](double) { return 1234; });
    EXPECT_EQ(Take.TakeTickCount, lastTakeTick);
    const std::vector<int16_t> take = LoadTakeFile();
    EXPECT_EQ(std::ranges::count(take, 1234), (lastTakeTick + 1) * blockSamples);
}

TEST_F(RunTest, TheLimitAlsoEndsAListeningPhase) {
    SetTestSong({{27, 2392}, {29, 64}}, 30, 1);
    Options.NoteAssistance = NoteAssistEnum::firstNoteOnly;
    Run({});
    EXPECT_NEAR(Take.TakeTickCount * tickMs, 299'000, 2 * tickMs);
    EXPECT_EQ(TakeBlocks(), Take.TakeTickCount + 2u);
}

TEST_F(RunTest, ASlowComputerDropsFramesButNoBlockAndPlaysNothingAhead) {
    SetTestSong(scale, 60, 2);
    Options.NoteAssistance = NoteAssistEnum::firstNoteOnly;
    scripted::FrameCostMs = 70;
    EXPECT_EQ(Run(Singer())[2], 8);
    EXPECT_EQ(Take.TakeTickCount, 171);
    EXPECT_THAT(SoundsHeard(sourceMelody), ElementsAre(fluteC4, fluteE4, fluteG4, fluteB4));
}

TEST_F(RunTest, AnUnpluggedMicrophoneDoesNotHoldTheRunUp) {
    SetTestSong(scale);
    scripted::RoomSound = Singer();
    StartRun();
    WaitForNote(4);
    scripted::PlugMicrophone(false);
    FinishRun();
    EXPECT_EQ(Totals.NoteOkCount, 4);
}

TEST_F(RunTest, AStrayKeyRaisesAnAlertAndReturnThenStopsAsBefore) {
    SetTestSong(scale);
    StartRun();
    Type("x\n");
    WaitForText("Sing 8 notes");
    EXPECT_FALSE(Shows("Skip"));
    Type("x");
    WaitForText("Click \"Quit\" or hit <Return>");
    Press(Key::enter);
    EXPECT_FALSE(Shows("Click \"Quit\""));
    EXPECT_EQ(CurrentScreen, screenExercise);
    Press(Key::enter);
    EXPECT_EQ(CurrentScreen, screenScoreOverview);
    EXPECT_THAT(SoundsHeard(sourceMelody), IsEmpty());
}

}  // namespace
}  // namespace sonavo
