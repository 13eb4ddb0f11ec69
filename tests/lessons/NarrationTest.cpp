#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <span>
#include <tuple>

#include "base/Rounding.h"
#include "content/Tracks.h"
#include "content/notation/AbcReader.h"
#include "engine/Pitch.h"
#include "engine/Song.h"
#include "engine/Timeline.h"
#include "lessons/intro/IntroPieces.h"
#include "lessons/narration/Claps.h"
#include "lessons/narration/Narrator.h"
#include "lessons/narration/Piece.h"
#include "lessons/narration/Voice.h"
#include "lessons/notelength/NoteLengthPieces.h"
#include "lessons/tempo/TempoPieces.h"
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
    EXPECT_EQ(Tables.Chords[0].StartMs, 4000) << "the song ends without a chord";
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

TEST(Piece, ShowsItsWordsAloneWhateverLabelsTheLearnerChose) {
    LabelMode = LabelModeEnum::solfege;
    LoadRefrain(markingAdagio);
    LabelMode = LabelModeEnum::lyrics;
    EXPECT_EQ(Tables.Notes[0].Lyric, "Step");
    for (const NoteRec& note : std::span(Tables.Notes).first(Tables.NoteCount + 1)) EXPECT_EQ(note.Label, "");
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

/// What is compared of a counting position; a beat number belongs to a beat.
auto Counted(const CountEventRec& event) {
    return std::tuple(event.NoteIndex, event.Kind, event.Syllable, event.Kind == countBeat ? event.BeatNumber : -1,
                      event.Onset, event.Position, event.TimeMs, event.DurationMs, event.SpacingMs, event.BarFlag,
                      event.BarSpacingMs);
}

CountKindEnum KindOf(char syllable) {
    if (syllable == 'e') return countE;
    if (syllable == '+') return countAnd;
    return syllable == 'a' ? countA : countBeat;
}

/// The positions of a row such as " 1e+a| 2e +a", a sixteenth apart: a note's positions begin with a blank where the
/// note is counted with its onset, with "_" where it is counted without one, and after "|" where a bar line stands
/// before it. Every position shows its syllable, and lasts until the next; the last has no next.
std::vector<CountEventRec> CountRow(std::string_view row, double sixteenthMs, int barRoomMs) {
    std::vector<CountEventRec> positions;
    CountEventRec next{.NoteIndex = -1};
    for (const char mark : row) {
        if (mark == '|') {
            next.BarFlag = true;
            next.BarSpacingMs = barRoomMs;
            next.SpacingMs += barRoomMs;
        } else if (mark == ' ' || mark == '_') {
            ++next.NoteIndex;
            next.Onset = mark == ' ';
        } else {
            const int index = static_cast<int>(positions.size());
            next.Kind = KindOf(mark);
            next.Syllable = mark;
            next.BeatNumber = mark - '1';
            next.Position = index * sixteenthNoteLength;
            next.TimeMs = Nearest(index * sixteenthMs);
            if (index > 0) positions.back().DurationMs = next.TimeMs - positions.back().TimeMs;
            positions.push_back(next);
            next.Onset = next.BarFlag = false;
            next.BarSpacingMs = 0;
        }
    }
    return positions;
}

/// Every piece of the narrated lessons counts each sixteenth of its notes, up to where the song ends.
TEST(Piece, EachLessonPieceIsCountedSixteenthBySixteenth) {
    struct CaseRec {
        std::string_view Name;
        void (*Load)();
        double SixteenthMs;
        int BarRoomMs;
        std::string_view Row;
    };
    constexpr int barRoom = BarSpacing(barSingle);
    constexpr std::string_view quartersInBars =
        " 1e+a 2e+a 3e+a 4e+a| 1e+a 2e+a 3e+a 4e+a| 1e+a 2e+a 3e+a 4e+a| 1e+a 2e+a 3e+a";
    constexpr std::string_view refrain =
        " 1e+a 2e+a 3e+a 4e+a| 1e+a2e +a 3e+a4e+a| 1e +a 2e+a 3e+a 4e+a| 1e+a2e+a3e+a4e+a|"
        " 1e+a 2e+a 3e+a 4e+a| 1e+a2e +a 3e+a4e+a| 1e +a 2e +a 3e+a 4e+a| 1e+a2e+a 3e+a4e+a";
    // clang-format off
    const CaseRec cases[] = {
        {"quarters at 60", [] { LoadPiece(QuarterNotesPiece(60)); }, 250, 0, quartersInBars},
        {"quarters at 120", [] { LoadPiece(QuarterNotesPiece(120)); }, 125, 0, quartersInBars},
        {"refrain adagio", [] { LoadRefrain(markingAdagio); }, 15000.0 / 70, 0, refrain},
        {"refrain presto", [] { LoadRefrain(markingPresto); }, 15000.0 / 168, 0, refrain},
        {"bar exercise", [] { LoadPiece(BarExercisePiece()); }, 15000.0 / 70, 0,
         " 1e+a 2e+a 3e+a 1e+a 2e+a 3e+a 1e+a 2e+a 3e+a 1e+a 2e+a 3e+a 1e+a 2e+a"},
        {"more notes", [] { LoadPiece(MoreNotesPiece()); }, 250, 0,
         " 1e+a 2e+a 3e+a 4e+a| 1e +a 2e +a 3e +a 4e +a| 1e+a 2e+a 3e+a 4e+a| 1e+a 2e+a 3e+a"},
        {"fewer notes", [] { LoadPiece(FewerNotesPiece()); }, 250, 0,
         " 1e+a 2e+a 3e+a 4e+a| 1e +a 2e +a 3e +a 4e +a| 1e+a2e+a 3e+a 4e+a| 1e+a 2e+a 3e+a 4e+a"},
        {"three four", [] { LoadPiece(ThreeFourPiece()); }, 15000.0 / 70, 0,
         " 1e+a 2e+a 3e+a| 1e+a 2e+a 3e+a| 1e+a 2e+a 3e+a| 1e+a 2e+a 3e+a| 1e+a 2e+a 3e+a"},
        {"fast quarters", [] { LoadPiece(FastQuartersSample()); }, 125, 0, " 1e+a 2e+a 3e+a| 1e+a 2e+a 3e+a"},
        {"slow eighths", [] { LoadPiece(SlowEighthsSample()); }, 250, 0, " 1e +a 2e +a 3e +a| 1e +a 2e +a 3e +a"},
        {"quarters in bars", [] { LoadPiece(QuartersInBarsPiece()); }, 250, barRoom, quartersInBars},
        {"four quarters", [] { LoadPiece(FourQuartersPiece()); }, 250, barRoom, " 1e+a 2e+a 3e+a 4e+a"},
        {"clapping", [] { LoadPiece(ClappingPiece()); }, 250, barRoom,
         " 1e+a 2e+a 3e+a 4e+a| 1e+a 2e+a 3e+a4e+a| 1e+a 2e+a3e+a 4e+a"},
        {"halves", [] { LoadPiece(HalvesPiece()); }, 250, barRoom,
         " 1e+a2e+a 3e+a4e+a| 1e+a2e+a 3e+a4e+a| 1e+a2e+a 3e+a4e+a| 1e+a2e+a 3e+a4e+a| 1e+a2e+a 3e+a4e+a"},
        {"quarters", [] { LoadPiece(QuartersPiece()); }, 250, barRoom,
         " 1e+a 2e+a 3e+a 4e+a 1e+a 2e+a 3e+a 4e+a 1e+a 2e+a 3e+a 4e+a 1e+a 2e+a 3e+a"},
        {"eighths", [] { LoadPiece(EighthsPiece()); }, 250, barRoom, " 1e +a 2e +a 3e +a 4e +a| 1e +a 2e +a 3e +a 4e +a"},
        {"farm song", [] { LoadPiece(FarmSongPiece()); }, 250, barRoom, " 1e +a 2e+a 3e +a 4e+a| 1e +a 2e +a 3e+a 4e+a"},
        {"tango", [] { LoadPiece(TangoPiece()); }, 250, barRoom,
         " 1e+a 2e+a 3e +a 4e+a| 1e+a 2e+a 3e +a 4e+a| 1e+a 2e+a 3e +a 4e+a"},
        {"sixteenths", [] { LoadPiece(SixteenthsPiece()); }, 250, barRoom, " 1 e + a 2 e + a 3 e + a 4 e + a"},
        // "yes," starts between two sixteenths, and is counted with its onset at the later one, as a notation text's
        // note is. The line is shown without its count and played without clicks.
        {"king's line", LoadRhythmDemoScore, 600, 0, " 1e + a 2e+ a 3 e+a 4e+ a 1 e+ a 2 e+a 3 e+a4"},
        {"waltz", LoadWaltzScore, 125, 0, " 1e+a 2e+a 3e+a 1e+a 2e+a 3e+a 1e+a 2e+a 3e+a 1e+a 2e+a 3e+a 1e+a 2e+a 3e+a"},
        {"my bonnie", LoadQuizScore, 125, 0,
         " 3e+a| 1e+a2e +a 3e+a| 1e+a 2e+a 3e+a| 1e+a 2e+a3e+a| 1e+a 2e+a 3e+a| 1e+a2e +a 3e+a"},
    };
    // clang-format on
    for (const CaseRec& piece : cases) {
        piece.Load();
        const std::vector<CountEventRec> expected = CountRow(piece.Row, piece.SixteenthMs, piece.BarRoomMs);
        ASSERT_EQ(Tables.CountEventCount, std::ssize(expected)) << piece.Name;
        for (int index = 0; index < Tables.CountEventCount; ++index) {
            EXPECT_EQ(Counted(Tables.CountEvents[index]), Counted(expected[index])) << piece.Name << " " << index;
        }
        for (int note = 0; note < Tables.NoteCount; ++note) {
            const auto first = std::ranges::find(expected, note, &CountEventRec::NoteIndex);
            EXPECT_EQ(Tables.Notes[note].CountIndex, first - expected.begin()) << piece.Name << " note " << note;
            EXPECT_EQ(Tables.Notes[note].CountSyllable, first->Onset ? first->Syllable : ' ') << piece.Name;
        }
        EXPECT_EQ(Tables.Notes[Tables.NoteCount].CountIndex, Tables.CountEventCount) << piece.Name;
    }
}

/// A piece is counted and timed as the notation reader's song of the same notes, but for the song's end: the piece's
/// last position has none after it.
TEST(Piece, IsCountedAsTheNotationReaderCounts) {
    struct CaseRec {
        std::string_view Written;
        PieceRec Piece;
    };
    const CaseRec cases[] = {
        {"L:1/64\nA6A6z4A12 A4A4", {.Lengths = {6, 6, 4, 12, 4, 4}, .Rests = {2}}},
        {"M:3/4\nL:1/4\nA|A3/2A/A|A2A|A3",
         {.BeatsPerBar = 3,
          .Upbeat = 1,
          .Lengths = {16, 24, 8, 16, 32, 16, 48},
          .BarLines = {1, 4, 6},
          .BarsTakeRoom = true}},
    };
    for (const CaseRec& written : cases) {
        const AbcSongRec read = ReadAbcMelody(written.Written, TessituraEnum::none);
        LoadPiece(written.Piece);
        const std::vector<CountEventRec> piece(Tables.CountEvents.begin(),
                                               Tables.CountEvents.begin() + Tables.CountEventCount);
        const std::vector<NoteRec> notes(Tables.Notes.begin(), Tables.Notes.begin() + Tables.NoteCount);
        BuildNoteTrack(read);
        const int counted = read.Elements.back().CountIndex;
        ASSERT_EQ(std::ssize(piece), counted) << written.Written;
        for (int index = 0; index < counted; ++index) {
            CountEventRec expected = Tables.CountEvents[index];
            if (index == counted - 1) expected.DurationMs = 0;
            EXPECT_EQ(Counted(piece[index]), Counted(expected)) << written.Written << " " << index;
        }
        for (int note = 0; note < std::ssize(notes); ++note) {
            EXPECT_EQ(std::tuple(notes[note].CountIndex, notes[note].CountSyllable, notes[note].StartMs),
                      std::tuple(read.Elements[note].CountIndex, read.Elements[note].CountSyllable,
                                 Tables.Notes[note].StartMs))
                << written.Written << " note " << note;
        }
    }
}

/// Four quarters a second apart, each clapped cleanly on its beat.
void LoadCleanClaps() {
    LoadPiece({.Lengths = EqualNotes(4, quarterNoteLength)});
    for (NoteRec& note : std::span(Tables.Notes).first(Tables.NoteCount)) {
        note.OnsetPeakSample = Nearest(MsToSamples(note.StartMs));
        note.OnsetPeak = 20000;
        note.MiddlePeak = 0;
    }
}

/// `lateMs` of the onset peak, with its height and that of a peak in the middle of the note, 300 ms after the beat.
void Clap(int index, int lateMs, int onsetPeak = 20000, int middlePeak = 0) {
    NoteRec& note = Tables.Notes[index];
    note.OnsetPeakSample = Nearest(MsToSamples(note.StartMs + lateMs));
    note.OnsetPeak = onsetPeak;
    note.MiddlePeak = middlePeak;
    note.MiddlePeakSample = Nearest(MsToSamples(note.StartMs + 300));
}

TEST(Claps, AClapIsJudgedForItsTimeBeforeItsLoudness) {
    struct CaseRec {
        int LateMs;
        int OnsetPeak;
        int MiddlePeak;
        std::optional<ClapFaultEnum> Fault;
        int FaultAfterBeatMs = 0;
    };
    // The beat accuracy of a piece is 160 ms to either side.
    const CaseRec cases[] = {
        {0, 20000, 0, std::nullopt},
        {160, 20000, 0, std::nullopt},
        {-160, 20000, 0, std::nullopt},
        {170, 20000, 0, clapTooLate, 170},
        {-170, 20000, 0, clapTooEarly, -170},
        {-170, 3000, 20000, clapTooEarly, -170},
        {0, 20000, 8000, clapAfterMaximum, 300},
        {0, 3000, 8000, clapAfterMaximum, 300},
        {0, 20000, 7999, std::nullopt},
        {0, 8000, 0, clapTooSoft, 0},
        {50, 8001, 0, std::nullopt},
    };
    for (const CaseRec& one : cases) {
        LoadCleanClaps();
        Clap(2, one.LateMs, one.OnsetPeak, one.MiddlePeak);
        const auto fault = JudgeClap(2);
        ASSERT_EQ(fault.has_value(), one.Fault.has_value()) << "case " << &one - cases;
        EXPECT_EQ(FindClapFault().has_value(), one.Fault.has_value()) << "case " << &one - cases;
        if (!fault) continue;
        EXPECT_EQ(fault->Note, 2);
        EXPECT_EQ(fault->Kind, *one.Fault) << "case " << &one - cases;
        EXPECT_NEAR(fault->TimeMs, Tables.Notes[2].StartMs + one.FaultAfterBeatMs, 0.05) << "case " << &one - cases;
    }
}

TEST(Claps, TheLastFaultyClapIsReportedButNeverASoftFirstOne) {
    LoadCleanClaps();
    Clap(0, 0, 3000);
    ASSERT_EQ(JudgeClap(0)->Kind, clapTooSoft) << "a soft first clap is no hit";
    EXPECT_FALSE(FindClapFault());

    Clap(1, 200);
    Clap(3, 0, 20000, 9000);
    EXPECT_EQ(FindClapFault()->Note, 3);
    EXPECT_EQ(FindClapFault()->Kind, clapAfterMaximum);

    LoadCleanClaps();
    Clap(0, -200);
    EXPECT_EQ(FindClapFault()->Note, 0);
    EXPECT_EQ(FindClapFault()->Kind, clapTooEarly);
    EXPECT_EQ(LoudestClap(), 20000);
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

TEST(Directions, AreCheckedToStayWithinTheirTopic) {
    constexpr int topicFirst = 100;
    constexpr int topicLast = 200;
    const struct {
        DirectionRec Row;
        bool Within;
    } cases[] = {
        {{100, 200}, true},   // the whole topic
        {{150, 150}, true},   // a single step
        {{99, 150}, false},   // begins in the topic before
        {{150, 201}, false},  // runs into the next topic
        {{151, 150}, false},  // closes before it opens
    };
    for (const auto& [row, within] : cases) {
        EXPECT_EQ(WindowsWithin(std::span(&row, 1), topicFirst, topicLast), within)
            << row.FirstStep << " to " << row.LastStep;
    }
    const DirectionRec oneBadRow[] = {{100, 200}, {120, 130}, {140, 139}, {150, 160}};
    EXPECT_FALSE(WindowsWithin(oneBadRow, topicFirst, topicLast));
    EXPECT_TRUE(WindowsWithin(std::span(oneBadRow).first(2), topicFirst, topicLast));
}

}  // namespace
}  // namespace sonavo
