#include "RunFixture.h"
#include "screens/exercise/PartRepetition.h"

namespace sonavo {
namespace {

TEST(PartRepetition, TheCopyIsThePartAgainAndTheRestMovesOn) {
    SetTestSong({{27, 64}, {29, 8}, {31, 8}, {32, 48}, {34, 32}, {36, 32}});
    ExerciseParts[0] = {.First = 0, .Last = 0};
    ExerciseParts[1] = {.First = 1, .Last = 3, .LastPitch = 32};
    ExerciseParts[2] = {.First = 4, .Last = 5, .LastPitch = 36, .State = partLast};
    Chords[1].ChordText = "F";
    Notes[2].Hidden = Notes[2].Melisma = true;
    for (const int index : {1, 2}) {
        Notes[index].BeamState = index == 1 ? beamFirst : beamLast;
        Notes[index].BeamFirst = 1;
        Notes[index].BeamLast = Notes[index].BeamStemNote = 2;
    }
    for (const int index : {3, 4}) Notes[index].SlurSpans[0] = {3, 4};

    ASSERT_TRUE(RepeatExercisePart(1));

    ASSERT_EQ(NoteCount, 9);
    EXPECT_EQ(Notes[9].StartMs, 16'000);
    EXPECT_EQ(Notes[5].StartMs, 8500);
    EXPECT_EQ(Notes[5].SpacingMs, 2 * 307);
    EXPECT_TRUE(Notes[5].Hidden && Notes[5].Melisma && !Notes[4].Hidden && !Notes[6].Melisma);
    EXPECT_EQ(std::tie(Notes[5].BeamFirst, Notes[5].BeamLast, Notes[5].BeamStemNote), std::tuple(4, 5, 5));
    EXPECT_EQ(Notes[3].SlurSpans[0].Last, 3) << "a slur out of the part goes on from the copy";
    EXPECT_EQ(std::tie(Notes[7].SlurSpans[0].First, Notes[7].SlurSpans[0].Last), std::tuple(6, 7));

    ASSERT_EQ(ChordCount, 4);
    EXPECT_EQ(std::tie(Chords[2].ChordText, Chords[2].StartMs), std::tuple("F", 8000));
    EXPECT_EQ(std::tie(Chords[3].ChordText, Chords[3].StartMs), std::tuple("C", 12'000));

    for (int index = 0; index < CountEventCount; ++index) ASSERT_EQ(CountEvents[index].TimeMs, 250 * index);
    for (int index = 0; index <= NoteCount; ++index) {
        EXPECT_EQ(CountEvents[Notes[index].CountIndex].NoteIndex, index);
        EXPECT_EQ(CountEvents[Notes[index].CountIndex].TimeMs, Notes[index].StartMs);
    }

    EXPECT_EQ(std::tie(ExerciseParts[2].First, ExerciseParts[2].Last, ExerciseParts[2].LastPitch),
              std::tuple(4, 6, 32));
    EXPECT_EQ(std::tie(ExerciseParts[3].First, ExerciseParts[3].LastPitch, ExerciseParts[3].State),
              std::tuple(7, 36, partLast));
}

TEST(PartRepetition, IsRefusedWhenATableIsFull) {
    struct CaseRec {
        const char* Table;
        std::vector<TestNoteRec> Song;
        int Repetitions;
    };
    const CaseRec cases[] = {
        {"parts", {{27}}, maxExerciseParts - 1},
        {"notes", std::vector<TestNoteRec>(1002, {27, 4}), 4},
        {"counting positions", {{27, 16'000}}, 4},
    };
    for (const CaseRec& one : cases) {
        SetTestSong(one.Song);
        int part = 0;
        while (RepeatExercisePart(part)) ++part;
        EXPECT_EQ(part, one.Repetitions) << one.Table;
        EXPECT_EQ(ExerciseParts[part].State, partLast);
        EXPECT_EQ(ExerciseParts[part].Last, NoteCount - 1);
    }
}

}  // namespace
}  // namespace sonavo
