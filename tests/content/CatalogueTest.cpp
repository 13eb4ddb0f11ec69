#include "ContentTest.h"

namespace sonavo {
namespace {

using CatalogueTest = ContentTest;

TEST_F(CatalogueTest, NamesAtTheEdgesOfEachRange) {
    const std::tuple<int, const char*, const char*> lessons[] = {
        {2, "Lesson1", "Catch the note"},
        {5, "Lesson4", "Randomly up (one note)"},
        {7, "NoteLength", "Intro: Note Length"},
        {8, "Lesson5", "Notes longer than a beat"},
        {43, "Lesson40", "He is a jolly good fellow"},
        {44, "Lesson41", "Interval 2 Semitones Up"},
        {53, "Lesson50", "Interval 1 Semitones Down (Last)"},
        {115, "Lesson112", "Intervals 12 Semitones (random ref)"},
        {116, "LoadFavorite", "Load Favorite Song"},
        {117, "Lesson114", "Favorite Song1"},
        {122, "Lesson119", "Favorite Song6"},
    };
    for (const auto& [lesson, id, title] : lessons) {
        EXPECT_EQ(LessonIds[lesson], id);
        EXPECT_EQ(LessonTitles[lesson], title);
    }
}

TEST_F(CatalogueTest, FoldersAreFoundInAnyLetterCase) {
    PutFile(ResourceDir / "lesson114" / notesFileName, "C");
    EXPECT_FALSE(IsEmptyFavorite(117));
    EXPECT_TRUE(IsEmptyFavorite(118));
    EXPECT_EQ(NotationFolder(tempoLesson).filename(), "Introduction");
}

TEST_F(CatalogueTest, AFavoriteKeepsItsTempoAndNoLessonTouchesTheLabels) {
    LabelMode = LabelModeEnum::degrees;
    ApplyStandardOptions(2);
    EXPECT_EQ(std::tuple(Options.Tempo, Options.WaitTillHit, Options.PitchSensitivitySetting),
              std::tuple(35, true, 70));
    ApplyStandardOptions(115);
    EXPECT_EQ(Options.NoteAssistance, NoteAssistEnum::randomRefNote);
    Options.Tempo = 95;
    ApplyStandardOptions(117);
    EXPECT_EQ(std::tuple(Options.Tempo, Options.WaitTillHit, Options.CountOff),
              std::tuple(95, false, CountOffEnum::withFirstNote));
    EXPECT_EQ(LabelMode, LabelModeEnum::degrees);
    ExpectStop(7751, [] { ApplyStandardOptions(0); });
}

}  // namespace
}  // namespace sonavo
