#include "ContentTest.h"
#include "content/notation/AbcReader.h"

namespace sonavo {
namespace {

using enum TessituraEnum;

constexpr TessituraEnum allVoices[] = {high, medium, low};

AbcSongRec Read(const std::string& text, TessituraEnum voice = high) { return ReadAbcMelody("L:1/8\n" + text, voice); }

std::string NoteRow(const std::string& text, auto value, TessituraEnum voice = high) {
    const AbcSongRec song = Read(text, voice);
    return Row(std::span(song.Elements).first(song.ElementCount()), value);
}

struct CaseRec {
    std::string Text;
    std::string Expected;
};

/// For what must not depend on the voice.
void ExpectRows(auto value, std::initializer_list<CaseRec> cases) {
    for (const TessituraEnum voice : allVoices) {
        for (const auto& [text, expected] : cases) EXPECT_EQ(NoteRow(text, value, voice), expected) << text;
    }
}

TEST(Notation, PitchesFollowOctaveMarksKeyAndVoice) {
    const CaseRec cases[] = {
        {"C A B c c' C, B,", "27 36 38 39 51 15 26"}, {"^C C _D ^E _F ^B _c", "28 27 28 32 31 39 38"},
        {"K:G\n^F F =F _F f", "33 33 32 31 45"},      {"K:Bbm\nB E A D G C", "37 30 35 28 33 27"},
        {"K:G\nF\nK:G major\nF\nK:C\nF", "33 33 32"},
    };
    for (const TessituraEnum voice : allVoices) {
        const auto written = [=](const NoteRec& note) { return note.Pitch + 12 * OctavesBelowWritten(voice); };
        for (const auto& [text, expected] : cases) EXPECT_EQ(NoteRow(text, written, voice), expected) << text;
    }
}

TEST(Notation, EachVoiceHasItsOwnStaffPositionsAndLedgerLines) {
    const std::string text = "z C c a c' z";
    EXPECT_EQ(NoteRow(text, &NoteRec::StaffPos, high), "220 180 250 300 320 220");
    EXPECT_EQ(NoteRow(text, &NoteRec::StaffPos, medium), "100 110 180 230 250 220");
    EXPECT_EQ(NoteRow(text, &NoteRec::StaffPos, low), "100 40 110 160 180 100");
    EXPECT_EQ(NoteRow(text, &NoteRec::LedgerCount, high), "0 1 0 1 2 0");
    EXPECT_EQ(NoteRow(text, &NoteRec::LedgerCount, low), "0 2 0 0 1 0");
}

TEST(Notation, Lengths) {
    ExpectRows(&NoteRec::Duration, {{"C C2 C3/2 C/ C// C/4 C0 z4", "8 16 12 4 2 2 8 32"},
                                    {"C>D E<F G", "12 4 4 12 8"},
                                    {"C>\nD", "12 8"},
                                    {"C>\\\nD", "12 4"},
                                    {"C\nL:C\nC", "8 16"}});
}

TEST(Notation, TripletsTakeTheTimeOfTwo) {
    ExpectRows(&NoteRec::BeatPos,
               {{"(3CDE F2 G", "0 5.333 10.67 16 32"}, {"C2 (3CDE (3C2D2E2 F", "0 16 21.33 26.67 32 42.67 53.33 64"}});
    ExpectRows(&NoteRec::TupletPos, {{"C (3CDE F", "0 1 2 3 0"}, {"C (9D", "0 1"}});
}

TEST(Notation, Beams) {
    ExpectRows(&NoteRec::BeamState, {{"CD|EF ", "1 3 3 7"},
                                     {"CD EF G A2", "1 7 1 7 0 0"},
                                     {"CDE2F ", "1 7 0 0"},
                                     {"C/D/E/F/ ", "2 5 5 8"},
                                     {"CD/E/F ", "1 6 4 7"},
                                     {"CD\nEF", "1 3 3 7"},
                                     {"CD\nw:a b\nEF ", "1 7 1 7"}});
    ExpectRows(&NoteRec::BeamLast, {{"CDE FG ", "2 2 2 4 4"}});
    ExpectRows(&NoteRec::BeamStemNote, {{"CGGE ", "2 2 2 2"}, {"GEG ", "0 0 0"}});
}

TEST(Notation, SlursAndTies) {
    ExpectRows(&NoteRec::SlurMark, {{"(CDE) F", "1 2 3 0"}, {"C-|C-C D", "1 2 3 0"}, {")C D)", "0 3"}});
    ExpectRows(&NoteRec::TieMark, {{"C-|C-C D", "1 2 3 0"}, {"C-D (EE)", "0 0 1 3"}});
    ExpectRows(&NoteRec::SlurBalance, {{"(C(DE)F)", "1 1 -1 -1"}});
    const auto spans = [](const NoteRec& note) {
        return Row(std::span(note.SlurSpans).first(2), [](SlurSpanRec span) { return span.First * 10 + span.Last; });
    };
    ExpectRows(spans, {{"z (C(DE)F)", "0 0 0 14 23 14 23 14 0 14"}, {"z C-C-C", "0 0 13 0 13 0 13 0"}});
}

TEST(Notation, BarLines) {
    ExpectRows(&NoteRec::BarLine, {{"C|C||C|:C|::C||:C|]C|]:C::C:|C[|C]|C| :C", "0 1 2 3 4 5 6 7 8 9 10 6 0"}});
    ExpectRows(&NoteRec::SpacingMs, {{"C|C C|::C|", "0 307 307 921"}});
}

TEST(Notation, TheEndEntryKeepsTheFinalBarLine) {
    const std::pair<std::string, BarLineEnum> endings[] = {
        {"C|C|", barSingle}, {"C|C|]", barFinal}, {"C|C||\nw:a b", barDouble}, {"C|C", barNone}, {"C|C\n|", barSingle}};
    for (const auto& [text, bar] : endings) {
        const NoteRec end = Read(text).Elements.back();
        EXPECT_EQ(end.BarLine, bar) << text;
        EXPECT_EQ(end.SpacingMs, 307) << text;
        EXPECT_EQ(end.BeatPos, 16) << text;
    }
    // Only the bar line survives of what follows the last note.
    const NoteRec end = Read("C|]\"G\"(3").Elements.back();
    EXPECT_EQ(std::tuple(end.BarLine, end.ChordText, end.TupletCount), std::tuple(barFinal, "", 0));
}

TEST(Notation, LyricsGoToTheLineAbove) {
    const auto lyric = [](const NoteRec& note) { return "<" + note.Lyric + ">"; };
    ExpectRows(lyric, {{"CDEF\nw:Hap-py birth-day", "<Hap-> <py> <birth-> <day>"},
                       {"CzDEF\nw: a * b_ |", "<a> <> < > <b> <_>"},
                       {"CD\nw:of~the x\\-ray", "<of the> <x-ray>"},
                       {"C\nD\nw:a b\nE", "<> <a> <b>"},
                       {"C\n% words follow\nw:a\nD", "<> <a>"},
                       {"CD\nw:a\\b", "<a> <b>"}});
}

TEST(Notation, ChordsAndDecorations) {
    const AbcSongRec song = ReadAbcChords("M:0/0\n\"Am\"z \"Cdim\"Lz \"N.C.\".Tz");
    EXPECT_EQ(Row(song.Elements, &NoteRec::ChordText), "Am Cdim N.C. ");
    EXPECT_EQ(Row(song.Elements, &NoteRec::Dynamic), "  L T  ");
    EXPECT_EQ(song.Elements[0].ChordSound, ChordNameToSound("Am"));
    EXPECT_EQ(song.Elements[1].ChordSound, noSound);
}

TEST(Notation, AChordIsNamedOnceAndStruckUntilTheNextName) {
    const AbcSongRec song = ReadAbcChords("L:1/4\nz \"C\"z z | z \"G7\"z z \"N.C.\"z z \"Cdim\"z z |]");
    const auto sound = [](const NoteRec& chord) { return static_cast<int>(chord.ChordSound); };
    const int c = ChordNameToSound("C");
    const int g7 = ChordNameToSound("G7");
    EXPECT_EQ(Row(song.Elements, &NoteRec::ChordText), " C   G7  N.C.  Cdim  ");
    EXPECT_EQ(Row(song.Elements, sound), Row(std::vector{0, c, c, c, g7, g7, 0, 0, 0, 0, 0}, std::identity()));
    // A melody's unnamed notes carry no chord.
    EXPECT_EQ(Row(ReadAbcMelody("\"C\"C D", high).Elements, sound), Row(std::vector{c, 0, 0}, std::identity()));
}

TEST(Notation, Header) {
    const AbcHeaderRec header = Read("T: Tune\nC:Me\nS: Book\nM:6/8\nK: F#m\nX:1\n % C\nC").Header;
    EXPECT_EQ(header.Title + header.Composer + header.Source, "TuneMeBook");
    EXPECT_EQ(std::tuple(header.MeterNumerator, header.MeterDenominator, header.Key, header.Minor),
              std::tuple(6, 8, keyA, true));
    const std::pair<const char*, int> tempos[] = {{"L:1/8\nQ:120", 60}, {"Q:120", 480},   {"Q:3/8=40", 20},
                                                  {"Q: 1/4 = 95", 95},  {"Q:1/8=25", 12}, {"X:1", 77}};
    for (const auto& [text, tempo] : tempos) {
        EXPECT_EQ(ReadAbcMelody(std::string(text) + "\nC", high, {.Tempo = 77}).Header.Tempo, tempo) << text;
    }
}

TEST(Notation, AFieldAfterAnEmptyLineIsReadAsNotes) { EXPECT_EQ(NoteRow("C\n\nK:G\nF", &NoteRec::Pitch), "27 34 32"); }

TEST(Notation, CountingPositions) {
    // Onsets are bracketed. The end entry counts as a quarter.
    const CaseRec cases[] = {
        {"CDEF", "[1] e [+] a [2] e [+] a [3] e + a"},           {"C/D/E/F/ G2", "[1] [e] [+] [a] [2] e + a [3] e + a"},
        {"C2|D2-D2", "[4] e + a [1] e + a 2 e + a [3] e + a"},   {"(3CDE", "[1] e [t] + [l] a [2] e + a"},
        {"M:3/8\nC|D", "[3] e + a [1] e + a [2] e + a 3 e + a"},
    };
    const auto syllable = [](const CountEventRec& event) {
        return event.Onset ? std::string{'[', event.Syllable, ']'} : std::string{event.Syllable};
    };
    for (const TessituraEnum voice : allVoices) {
        for (const auto& [text, expected] : cases) EXPECT_EQ(Row(Read(text, voice).CountEvents, syllable), expected);
    }
    EXPECT_EQ(Row(Read("(3CDE").CountEvents, &CountEventRec::Position), "0 4 5.333 8 10.67 12 16 20 24 28");
    ExpectRows(&NoteRec::CountSyllable, {{"C2|D2-D2", "4 1 Z"}});
    ExpectRows(&NoteRec::CountIndex, {{"C2|D E", "0 4 6"}});
    const AbcSongRec pickup = Read("C2|D2");
    EXPECT_EQ(pickup.Anacrusis, 48);
    EXPECT_TRUE(pickup.CountEvents[4].BarFlag);
    EXPECT_EQ(pickup.CountEvents[4].BarSpacingMs, 307);
    EXPECT_EQ(Read("C8|D2").Anacrusis, 0);
}

TEST(Notation, TextsOutsideTheFormatAreRefused) {
    const auto repeated = [](int count) {
        std::string text;
        while (count-- > 0) text += "C/\n";
        return text;
    };
    const std::pair<std::string, int> cases[] = {
        {"T:Only a header", 3504},
        {std::string(1000, 'C'), 0},
        {std::string(1001, 'C'), stopAbcLineTooLong},
        {repeated(5010) + "w:more words than notes", 0},
        {repeated(5011), stopAbcSongTooLong},
        {"C20000", stopAbcSongTooLong},
        {"L:1/1\nC99999999999>C99999999999", stopAbcSongTooLong},
        {"L:1/0\nC", stopAbcBadUnitLength},
        {"M:4/0\nC", stopAbcBadMeter},
        {"M:0/4\nC", stopAbcBadMeter},
        {"M:4/32\nC", stopAbcBadMeter},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(RefusalOf([&] { Read(testCase.first); }), testCase.second) << testCase.first.substr(0, 40);
    }
}

}  // namespace
}  // namespace sonavo
