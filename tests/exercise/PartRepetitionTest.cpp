#include "RunFixture.h"
#include "screens/exercise/PartRepetition.h"

namespace sonavo {
namespace {

TEST(PartRepetition, TheCopyIsThePartAgainAndTheRestMovesOn) {
    SetTestSong({{27, 64}, {29, 8}, {31, 8}, {32, 48}, {34, 32}, {36, 32}});
    Tables.ExerciseParts[0] = {.First = 0, .Last = 0};
    Tables.ExerciseParts[1] = {.First = 1, .Last = 3, .LastPitch = 32};
    Tables.ExerciseParts[2] = {.First = 4, .Last = 5, .LastPitch = 36, .State = partLast};
    Tables.Chords[1].ChordText = "F";
    Tables.Notes[2].Hidden = Tables.Notes[2].Melisma = true;
    for (const int index : {1, 2}) {
        Tables.Notes[index].BeamState = index == 1 ? beamFirst : beamLast;
        Tables.Notes[index].BeamFirst = 1;
        Tables.Notes[index].BeamLast = Tables.Notes[index].BeamStemNote = 2;
    }
    for (const int index : {3, 4}) Tables.Notes[index].SlurSpans[0] = {3, 4};

    ASSERT_TRUE(RepeatExercisePart(1));

    ASSERT_EQ(Tables.NoteCount, 9);
    EXPECT_EQ(Tables.Notes[9].StartMs, 16'000);
    EXPECT_EQ(Tables.Notes[5].StartMs, 8500);
    EXPECT_EQ(Tables.Notes[5].SpacingMs, 2 * 307);
    EXPECT_TRUE(Tables.Notes[5].Hidden && Tables.Notes[5].Melisma && !Tables.Notes[4].Hidden &&
                !Tables.Notes[6].Melisma);
    EXPECT_EQ(std::tie(Tables.Notes[5].BeamFirst, Tables.Notes[5].BeamLast, Tables.Notes[5].BeamStemNote),
              std::tuple(4, 5, 5));
    EXPECT_EQ(Tables.Notes[3].SlurSpans[0].Last, 3) << "a slur out of the part goes on from the copy";
    EXPECT_EQ(std::tie(Tables.Notes[7].SlurSpans[0].First, Tables.Notes[7].SlurSpans[0].Last), std::tuple(6, 7));

    ASSERT_EQ(Tables.ChordCount, 4);
    EXPECT_EQ(std::tie(Tables.Chords[2].ChordText, Tables.Chords[2].StartMs), std::tuple("F", 8000));
    EXPECT_EQ(std::tie(Tables.Chords[3].ChordText, Tables.Chords[3].StartMs), std::tuple("C", 12'000));

    for (int index = 0; index < Tables.CountEventCount; ++index)
        ASSERT_EQ(Tables.CountEvents[index].TimeMs, 250 * index);
    for (int index = 0; index <= Tables.NoteCount; ++index) {
        EXPECT_EQ(Tables.CountEvents[Tables.Notes[index].CountIndex].NoteIndex, index);
        EXPECT_EQ(Tables.CountEvents[Tables.Notes[index].CountIndex].TimeMs, Tables.Notes[index].StartMs);
    }

    EXPECT_EQ(std::tie(Tables.ExerciseParts[2].First, Tables.ExerciseParts[2].Last, Tables.ExerciseParts[2].LastPitch),
              std::tuple(4, 6, 32));
    EXPECT_EQ(std::tie(Tables.ExerciseParts[3].First, Tables.ExerciseParts[3].LastPitch, Tables.ExerciseParts[3].State),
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
        EXPECT_EQ(Tables.ExerciseParts[part].State, partLast);
        EXPECT_EQ(Tables.ExerciseParts[part].Last, Tables.NoteCount - 1);
    }
}

}  // namespace
}  // namespace sonavo
