#include "ContentTest.h"
#include "content/notation/AbcReader.h"
#include "engine/Pitch.h"
#include "engine/View.h"

namespace sonavo {
namespace {

using testing::ElementsAre;

/// Its standard tempo is 60.
constexpr int lesson = 10;

class LessonSongTest : public ContentTest {
protected:
    static void LoadSong(const std::string& notation, const std::string& parts = "Song\n1\n0;0;f;27;39;a;36;n.") {
        PutLesson(lesson, notation, parts);
        Load(lesson);
    }

    static std::span<const CountEventRec> Counts() {
        return std::span(Tables.CountEvents).first(Tables.CountEventCount);
    }
};

TEST_F(LessonSongTest, NotesChordsAndCountsAreTimedAlikeForEveryVoice) {
    for (const TessituraEnum voice : {TessituraEnum::high, TessituraEnum::medium, TessituraEnum::low}) {
        SCOPED_TRACE(static_cast<int>(voice));
        CurrentUser.CurrentTessitura = voice;
        LoadSong("K:Bb\n\"F\"z B3/4 z/4 \"C7\"(3c/d/e/ |f", "Song\n1\n0;2;f;27;39;a;36;n.\n3;6;f;27;39;a;36;n.");
        EXPECT_EQ(Row(SongNotes(), &NoteRec::StartMs), "0 1000 1750 2000 2333 2667 3000");
        EXPECT_EQ(Row(SongNotes(), &NoteRec::LengthMs), "1000 750 250 333 333 334 1000");
        EXPECT_EQ(Tables.Notes[Tables.NoteCount].StartMs, 4000);
        EXPECT_EQ(std::tuple(Tables.Chords[3].ChordText, Tables.Chords[3].StartMs), std::tuple("C7", 2000));
        EXPECT_EQ(Tables.Chords[Tables.ChordCount - 1].LengthMs, 999999);
        EXPECT_EQ(Row(Counts().subspan(7, 4), &CountEventRec::TimeMs), "1750 2000 2250 2333");
        EXPECT_EQ(Tables.CountEvents[9].DurationMs, 83);
        EXPECT_EQ(std::tuple(View.NotesStartX, Song.UseFlats, View.ViewSpanMs), std::tuple(177, true, 17927));
        const int sungB = 37 - halfStepsPerOctave * OctavesBelowWritten(voice);
        EXPECT_EQ(
            std::tuple(Tables.CountOffNote.Pitch, Tables.ExerciseParts[0].LastPitch, Tables.ExerciseParts[2].First),
            std::tuple(sungB, sungB, 7));
    }
    EXPECT_NEAR(Tables.Notes[1].BandLow, 452.9 / 4, 0.1);
}

TEST_F(LessonSongTest, LabelsFollowTheSpelling) {
    LabelMode = LabelModeEnum::solfege;
    LoadSong("^C _D");
    EXPECT_EQ(Row(SongNotes(), &NoteRec::Label), "Di Ra");
}

TEST_F(LessonSongTest, RandomNotesAreSpelledInTheirOwnKey) {
    const std::string parts = "Pitch\n1\n0;0;r;28;28;a;36;n.";
    for (const auto& [key, spelling] : {std::pair("F", "_RaDb"), std::pair("C", "^DiC#"), std::pair("Am", "_RaDb")}) {
        LoadSong("K:" + std::string(key) + "\nC", parts);
        EXPECT_EQ(Tables.Notes[0].Accidental + Tables.Notes[0].Lyric + Tables.Chords[0].ChordText, spelling) << key;
        EXPECT_EQ(Tables.Chords[0].ChordSound, ChordNameToSound("C#"));
    }
}

TEST_F(LessonSongTest, ShuffledNotesKeepTheirWordsWhileBarsAndCountStay) {
    std::set<std::string> orders;
    for (int load = 0; load < 20; ++load) {
        LoadSong("M:2/4\nz2|C D|E F2\nw:27 29 31 32", "Song\n1\n0;0;f;0;0;a;0;n.\n1;4;s;0;0;a;0;n.");
        const auto part = SongNotes().subspan(1);
        orders.insert(Row(part, &NoteRec::Pitch));
        EXPECT_EQ(Row(part, &NoteRec::Pitch), Row(part, &NoteRec::Lyric));
        EXPECT_EQ(Row(part, &NoteRec::BarLine), "1 0 1 0");
        EXPECT_EQ(Row(Counts().subspan(8, 8), &CountEventRec::Syllable), "1 e + a 2 e + a");
        for (int index = 1; index < Tables.NoteCount; ++index) {
            const NoteRec& note = Tables.Notes[index];
            const CountEventRec& count = Tables.CountEvents[note.CountIndex];
            EXPECT_EQ(note.StartMs + note.LengthMs, Tables.Notes[index + 1].StartMs);
            EXPECT_EQ(std::tuple(count.NoteIndex, count.TimeMs, count.Onset), std::tuple(index, note.StartMs, true));
            EXPECT_FALSE(Tables.CountEvents[note.CountIndex + 1].Onset);
        }
    }
    EXPECT_GT(orders.size(), 8u);
}

TEST_F(LessonSongTest, JoinedNotesAreNotRearranged) {
    for (const char* notation : {"C/D/ E", "(C D) E", "(3C D E"}) {
        LoadSong(notation, "Pitch\n1\n0;2;r;40;50;a;36;n.");
        EXPECT_EQ(Row(SongNotes(), &NoteRec::Pitch), "27 29 31") << notation;
    }
}

TEST_F(LessonSongTest, NotesUnderJoinedChordsAreNotRearranged) {
    for (const char* chords : {"C/D/ E", "(C D) E", "C- C E", "(3C D E"}) {
        PutLesson(lesson, "C D E", "Pitch\n1\n0;2;r;40;50;a;36;n.");
        PutFile(NotationFolder(lesson) / chordsFileName, std::string("L:1/4\n") + chords);
        Load(lesson);
        EXPECT_EQ(Row(SongNotes(), &NoteRec::Pitch), "27 29 31") << chords;
    }
}

TEST_F(LessonSongTest, RandomNaturalsLieInTheVoicesRange) {
    CurrentUser.CurrentTessitura = TessituraEnum::medium;
    LoadSong(std::string(100, 'C'), "Pitch\n1\n0;99;c;27;33;a;36;n.");
    std::set<int> pitches;
    for (const NoteRec& note : SongNotes()) pitches.insert(note.Pitch);
    EXPECT_THAT(pitches, ElementsAre(15, 17, 19, 20));
}

TEST_F(LessonSongTest, IntervalsStartFromTheNoteBefore) {
    LoadSong("C C D D|E E", "IntervalLast\n1\n0;3;f;0;0;a;0;u 2.\n4;5;f;0;0;a;0;d 3.");
    EXPECT_EQ(Row(SongNotes(), &NoteRec::Pitch), "27 29 29 31 31 28");
    EXPECT_EQ(Row(SongNotes(), &NoteRec::Melisma), "0 0 0 0 0 1");
    EXPECT_EQ(Row(SongNotes(), &NoteRec::Hidden), "1 1 1 0 1 0");
    EXPECT_EQ(Row(std::span(Tables.Chords).first(Tables.ChordCount), &NoteRec::ChordText), "C D D E E C#");
    EXPECT_EQ(Tables.ExerciseParts[1].LastPitch, 28);
    EXPECT_EQ(Tables.LoadedNotes[5].Pitch, 28);
}

TEST_F(LessonSongTest, NothingOfALongerLessonStaysInTheClosingPart) {
    LoadSong("C D E", "Pitch\n1\n0;0;f;0;0;a;0;n.\n1;2;r;40;40;a;0;u 1.");
    LoadSong("C D E", "Pitch\n1\n0;0;f;0;0;a;0;n.");
    EXPECT_EQ(Row(SongNotes(), &NoteRec::Pitch), "27 29 31");
    EXPECT_EQ(Tables.ExerciseParts[1].Order, PartOrderEnum::fixed);
}

TEST_F(LessonSongTest, TheLargestPartTableStillHasItsClosingPart) {
    std::string notes, parts = "Pitch\n1\n";
    for (int part = 0; part < maxExerciseParts; ++part) {
        notes += "C\n";
        parts += std::to_string(part) + ";" + std::to_string(part) + ";f;27;39;a;36;n.\n";
    }
    LoadSong(notes, parts);
    const ExercisePartRec& last = Tables.ExerciseParts[maxExerciseParts - 1];
    const ExercisePartRec& closing = Tables.ExerciseParts[maxExerciseParts];
    EXPECT_EQ(std::tuple(last.First, last.State), std::tuple(maxExerciseParts - 1, partLast));
    EXPECT_EQ(std::tuple(closing.First, closing.Last, closing.Order),
              std::tuple(Tables.NoteCount, Tables.NoteCount, PartOrderEnum::fixed));
}

TEST_F(LessonSongTest, TheFirstLessonsShowAScaleWhateverIsSung) {
    CurrentUser.CurrentTessitura = TessituraEnum::medium;
    PutLesson(2, "A A A A A A A A", "NoteOk\n1\n0;7;f;27;39;a;36;n.");
    Load(2);
    EXPECT_EQ(Row(SongNotes(), &NoteRec::StaffPos), "110 120 130 140 150 160 170 180");
    EXPECT_EQ(Row(SongNotes(), &NoteRec::LedgerCount), "0 0 0 0 0 0 0 1");
    EXPECT_EQ(std::tuple(Tables.Notes[7].Pitch, Tables.Notes[7].StartMs), std::tuple(24, 11998));
}

TEST_F(LessonSongTest, AFavoriteHasItsOwnTempoAndIsBroughtWithinHearing) {
    CurrentUser.CurrentTessitura = TessituraEnum::low;
    const std::string parts = "Song\n1\n0;2;f;27;39;a;36;n.";
    PutLesson(117, "Q:1/4=95\nC E c", parts);
    Load(117);
    EXPECT_EQ(std::tuple(Options.Tempo, Tables.LoadedTempo), std::tuple(95, 95));
    EXPECT_EQ(Row(SongNotes(), &NoteRec::Pitch), "3 7 15");
    PutLesson(117, "Q:1/4=95\nC,, G,, C,", parts);
    Load(117);
    EXPECT_EQ(Row(SongNotes(), &NoteRec::Pitch), "3 10 15");
    EXPECT_EQ(Row(SongNotes(), &NoteRec::StaffPos), "40 80 110");
    CurrentUser.CurrentTessitura = TessituraEnum::high;
    Load(117);
    EXPECT_EQ(Row(SongNotes(), &NoteRec::Pitch), "27 34 39");
}

TEST_F(LessonSongTest, ADamagedInstallationStops) {
    const std::string parts = "Song\n1\n0;0;f;27;39;a;36;n.";
    const std::tuple<int, std::string, std::string, int> cases[] = {
        {10, "Q:1/4=80\nC", parts, 7272},
        {10, "C", "Sing\n1\n", 7254},
        {10, "T:No notes", parts, 3504},
        {5, "T:Aria\nM:3/4\nC", parts, 7282},
        {5, "T:Tand\nM:5/4\nC", parts, 7283},
        {117, "Q:1/4=0\nC", parts, 7272},
        {116, "C", parts, 7265},
    };
    for (const auto& testCase : cases) {
        const auto& [number, notation, partsText, stopNumber] = testCase;
        PutLesson(number, notation, partsText);
        ExpectStop(stopNumber, [&] { Load(std::get<0>(testCase)); });
    }
    ExpectStop(3503, [] { Load(20); });
}

}  // namespace
}  // namespace sonavo
