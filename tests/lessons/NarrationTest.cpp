#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/notation/AbcReader.h"
#include "engine/Pitch.h"
#include "engine/Song.h"
#include "engine/Timeline.h"
#include "lessons/narration/Narrator.h"
#include "lessons/narration/Piece.h"
#include "lessons/narration/Voice.h"
#include "support/ScriptedPlatform.h"

namespace sonavo {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

std::string CountedBeats() {
    std::string beats;
    for (int index = 0; index < Tables.CountEventCount; index += 4) beats += Tables.CountEvents[index].Syllable;
    return beats;
}

TEST(Piece, InheritsNothingFromTheSongBefore) {
    for (NoteRec& note : Tables.Notes) note = {.PlayedAtMs = 5, .Hidden = true, .Lyric = "la", .ShiftAtEndMs = 900};
    Tables.ExerciseParts[1] = {.First = 700, .Last = 800, .RepeatedMs = 3000};
    Options.BlindExercise = true;
    Song.Anacrusis = Timeline.TimeShiftMs = Tables.ChordCount = 16;

    LoadPiece({.Lengths = EqualNotes(4, 16), .Parts = {{0, 1}, {2, 3}}});

    for (const NoteRec& note : std::span(Tables.Notes).first(Tables.NoteCount + 1)) {
        EXPECT_FALSE(note.Hidden || note.IsRest() || !note.Lyric.empty() || note.ShiftAtEndMs != 0);
        EXPECT_EQ(note.PlayedAtMs, notPlayed);
        EXPECT_EQ(note.Pitch, pitchA4);
    }
    EXPECT_FALSE(Options.BlindExercise || Song.Anacrusis != 0 || Timeline.TimeShiftMs != 0 || Tables.ChordCount != 0);
    EXPECT_TRUE(AdvancePart());
    EXPECT_EQ(PartEndMs(), 4000);
    EXPECT_FALSE(AdvancePart());
}

TEST(Piece, IsTimedAndCountedInItsMeter) {
    LoadPiece({.Tempo = 90,
               .BeatsPerBar = 3,
               .Lengths = {32, 8, 8, 48},
               .StaffPositions = {180, 240, 230, 220},
               .BarLines = {3},
               .BarsTakeRoom = true,
               .Flats = {1}});

    EXPECT_EQ(CountedBeats(), "123123");
    EXPECT_EQ(Tables.Notes[2].StartMs, 1667);
    EXPECT_EQ(Tables.Notes[2].CountSyllable, '+');
    EXPECT_FALSE(Tables.CountEvents[4].Onset);
    EXPECT_EQ(Tables.Notes[1].Pitch, pitchA4 + 1);
    EXPECT_EQ(Tables.Notes[0].LedgerCount, 1);
    EXPECT_EQ(Tables.Notes[2].SpacingMs, 0);
    EXPECT_EQ(Tables.CountEvents[12].SpacingMs, BarSpacing(barSingle));
}

/// A piece is beamed as the notation reader beams the same notes written without blanks.
TEST(Piece, IsBeamedAsTheNotationReaderBeams) {
    struct CaseRec {
        std::string_view Written;
        std::vector<int> Lengths;
        std::vector<int> StaffPositions;
        NoteSpanRec Beam;
    };
    const CaseRec cases[] = {
        // Of two equally high notes the later carries the beam when the group ends below them.
        {"L:1/8\nAccEE2", {8, 8, 8, 8, 16}, {230, 250, 250, 200, 200}, {0, 3}},
        {"L:1/8\nEcceE2", {8, 8, 8, 8, 16}, {200, 250, 250, 270, 200}, {0, 3}},
        {"L:1/16\nA2BcdB2A4", {8, 4, 4, 4, 8, 16}, {230, 240, 250, 260, 240, 230}, {0, 4}},
    };
    for (const CaseRec& written : cases) {
        const AbcSongRec read = ReadAbcMelody(written.Written, TessituraEnum::none);
        LoadPiece({.Lengths = written.Lengths, .StaffPositions = written.StaffPositions, .Beams = {written.Beam}});
        for (int index = 0; index < read.ElementCount(); ++index) {
            const NoteRec& expected = read.Elements[index];
            const NoteRec& note = Tables.Notes[index];
            EXPECT_EQ(std::tie(note.BeamState, note.BeamFirst, note.BeamLast, note.BeamStemNote, note.Pitch),
                      std::tie(expected.BeamState, expected.BeamFirst, expected.BeamLast, expected.BeamStemNote,
                               expected.Pitch))
                << written.Written << " note " << index;
        }
    }
}

TEST(LipSync, RestsInPausesButNotBetweenWords) {
    PcmRec clip{.Rate = sampleRate / 2};
    for (const char step : std::string_view("..###.##....##")) {
        clip.Samples.insert(clip.Samples.end(), blockSamples / 2, step == '#' ? -5000 : 100);
    }
    EXPECT_THAT(FindTalking(clip), ElementsAre(FieldsAre(2, 8), FieldsAre(12, 14)));
}

TEST(Balloon, StaysInTheWindowAndKeepsItsTail) {
    ClearWindow({});
    DrawBalloon(Down(1000, 300, 60), {"Sorry,| this note was too late"});
    SwapBuffers();

    const scripted::FrameRec& frame = scripted::ShownFrame();
    ASSERT_EQ(frame.Shapes.size(), 2u);
    EXPECT_EQ(frame.Shapes[0].Points[1].X, windowWidth);
    EXPECT_EQ(frame.Shapes[1].Points[0].X, 1060);
    EXPECT_EQ(frame.Texts[0].Text, "Sorry, this note was too late");
}

}  // namespace
}  // namespace sonavo
