#include "ContentTest.h"
#include "content/import/AbcToParts.h"
#include "content/import/MidiToAbc.h"
#include "content/notation/AbcReader.h"

namespace sonavo {
namespace {

using testing::HasSubstr;

constexpr int quarter = testQuarter, eighth = quarter / 2, sixteenth = quarter / 4, bar = 4 * quarter;

std::string Convert(const Bytes& midi, int upBeat = 0, int track = automaticMelodyTrack) {
    return ConvertMidiToAbc(midi, upBeat, track);
}

std::string Voice(const Bytes& midi, int upBeat = 0, int track = automaticMelodyTrack) {
    const std::string abc = Convert(midi, upBeat, track);
    return abc.substr(abc.find("V:1\n") + 4);
}

/// As the lesson shows them: each sung syllable with the letter of its note.
std::string Words(const Bytes& midi) {
    std::string words;
    for (const NoteRec& note : ReadAbcMelody(Convert(midi), TessituraEnum::high).Elements) {
        if (!note.Lyric.empty() && note.Lyric != " ") words += note.Letter + (":" + note.Lyric) + " ";
    }
    return words;
}

TEST(MidiToAbc, AScale) {
    const std::string abc = Convert(ScaleMidi());
    EXPECT_EQ(
        abc,
        "% Generated from an imported MIDI file\nX: 1\nT: Scale\nM: 4/4\nL: 1/8\nQ: 1/4=100\n% 0 sharps\nK:C\nV:1\n"
        "CD EF GA Bc| \n");
    EXPECT_EQ(ConvertAbcToExerciseParts(abc, ExerciseTypeEnum::song, 1.75), "Song\n1.75\n0; 7; f; 27; 39; a; 36; n.\n");
}

TEST(MidiToAbc, Rhythms) {
    const std::pair<TestTrack, std::string> cases[] = {
        {TestTrack().Note(5 * sixteenth, sixteenth, 60), " z2   z/ C/"},
        {TestTrack().Note(3 * quarter, 2 * quarter, 60).Note(5 * quarter, quarter, 62), " z6  C2-| C2 D2 "},
        {TestTrack().Note(0, 160, 60).Note(160, 320, 62).Note(480, 320, 64).Note(800, 160, 65), "C<D E>F "},
        {TestTrack().Run(0, 160, {60, 62, 64}).Note(quarter, 3 * quarter, 65), " (3CDE F6| "},
        {TestTrack().Meter(6, 3).Run(0, eighth, {60, 62, 64, 65, 67, 69}), "CDE FGA| "},
        {TestTrack().Meter(3, 1).Note(0, 6 * quarter, 60), "C8-C4| "},
        {TestTrack().Note(0, quarter, 60).Note(0, quarter, 67).Note(0, quarter, 64), "G2 "},
        // A tie joins a note only to itself: not to a higher one that covers its end.
        {TestTrack().Note(0, 2 * quarter, 60).Note(quarter, quarter, 72), "C2 c2 "},
        {TestTrack().Note(0, 3 * quarter, 60).Note(quarter, quarter, 72).Note(3 * quarter, quarter, 62),
         "C2 c2 C2 D2| "},
        {TestTrack().Note(0, 2 * quarter, 72).Note(quarter, quarter, 60), "c2- c2 "},
        {TestTrack().Note(7, 228, 60, 100).Note(232, 250, 62, 20), "LCTD "},
        {TestTrack().Event(quarter, {midiNoteOn, 84, 64}).Run(2 * quarter, quarter, {48, 72}), " z2  c'2 C,2 c2| "},
    };
    for (const auto& [track, expected] : cases) EXPECT_EQ(Voice(TestMidi({track})), expected + "\n");
}

TEST(MidiToAbc, AnUpBeatJoinsTheFirstFourBars) {
    EXPECT_EQ(Voice(TestMidi({TestTrack().Note(0, quarter, 55).Run(quarter, bar, {60, 62, 64, 65, 67})}), 4),
              "G,2| C8| D8| E8| F8| \nG8| \n");
}

TEST(MidiToAbc, AnyDivisionKeepsTheNotesOnTheBeat) {
    TestTrack track;
    for (int beat = 0; beat < 200; ++beat) track.Note(beat * 50, 50, 60);
    const AbcSongRec song = ReadAbcMelody(Convert(TestMidi({track}, 1, 50)), TessituraEnum::high);
    EXPECT_EQ(song.ElementCount(), 200);
    EXPECT_EQ(song.Elements.back().BeatPos, 200 * quarterNoteLength);
}

TEST(MidiToAbc, EveryPitchReadsBackInEveryKey) {
    for (int8_t sharps = -13; sharps <= 13; ++sharps) {
        TestTrack track = TestTrack().Signature(sharps);
        for (uint8_t pitch = 0; pitch < 128; ++pitch) track.Note(pitch * quarter, quarter, pitch);
        const AbcSongRec song = ReadAbcMelody(Convert(TestMidi({track})), TessituraEnum::high);
        for (int pitch = 0; pitch < 128; ++pitch) ASSERT_EQ(song.Elements[pitch].Pitch, pitch - 33) << int{sharps};
    }
    EXPECT_EQ(Voice(TestMidi({TestTrack().Signature(-1).Run(0, eighth, {70, 71, 63})})), "B=B _E\n");
    EXPECT_THAT(Convert(TestMidi({TestTrack().Signature(7).Note(0, bar, 60)})), HasSubstr("% 7 sharps\nK:Db\n"));
}

TEST(MidiToAbc, TheMelodyIsASingleLineThatIsNoDrum) {
    const TestTrack conductor = TestTrack().Text(0, metaTrackName, "Song").Text(0, metaCopyright, "Me");
    const TestTrack drums = TestTrack().Note(0, bar, 36, 64, midiDrumChannel);
    const TestTrack chords = TestTrack().Note(quarter, quarter, 48).Note(quarter, quarter, 52);
    const Bytes band = TestMidi({conductor, drums, chords, TestTrack().Note(0, bar, 72)});
    EXPECT_EQ(Voice(band), "c8| \n");
    EXPECT_EQ(Voice(band, 0, 1), "% drum channel\nC,,8| \n");
    EXPECT_THAT(Convert(band), HasSubstr("T: Song\nC: Me\n"));

    // Of two lines alike, the upper one.
    const Bytes oneTrack = TestMidi({TestTrack().Tempo(90).Note(0, bar, 60, 64, 5).Note(0, bar, 62, 64, 2)}, 0);
    EXPECT_EQ(Voice(oneTrack), "D8| \n");
    EXPECT_EQ(Voice(oneTrack, 0, 1), "C8| \n");

    std::vector<Bytes> orchestra(40, TestTrack().Encode());
    orchestra.push_back(TestTrack().Note(0, bar, 64).Encode());
    EXPECT_EQ(Voice(EncodeMidiFile(1, quarter, orchestra)), "E8| \n");
}

TEST(MidiToAbc, TheGuessPassesOverWhatNoVoiceCanSingButTheLearnerMayAskForIt) {
    for (const auto& [kind, midi] : UnsingableFirstSongs()) {
        SCOPED_TRACE(kind);
        EXPECT_THAT(Voice(midi), testing::StartsWith("C2 D2 E2 F2| G2 A2 B2 c2|"));
        EXPECT_THAT(Voice(midi, 0, 0), testing::Not(HasSubstr("C2 D2 E2 F2|")));
    }
    // With nothing better, the guess takes the upper line.
    EXPECT_EQ(Voice(TestMidi({TestTrack().Note(0, bar, 31), TestTrack().Note(0, bar, 33)})), "A,,,8| \n");
}

TEST(MidiToAbc, TextsFromTheFileNeverBecomeNotes) {
    const Bytes midi = TestMidi({TestTrack()
                                     .Text(0, metaTrackName, "My\r\nbad cafe\\")
                                     .Text(0, metaCopyright, "\n\nabc\n")
                                     .Text(0, metaText, "@KMIDI KARAOKE FILE")
                                     .Text(0, metaText, "a%b\nK:D\nccc")
                                     .Note(0, bar, 60)});
    const AbcSongRec song = ReadAbcMelody(Convert(midi), TessituraEnum::high);
    EXPECT_EQ(song.ElementCount(), 1);
    EXPECT_EQ(song.Header.Title + "/" + song.Header.Composer, "My  bad cafe/abc");
}

TEST(MidiToAbc, KaraokeWordsStandUnderTheirNotes) {
    // A rest, a tie over the end of the first line, a note without a syllable, a chord, and a note too short to write.
    const TestTrack melody = TestTrack()
                                 .Run(quarter, quarter, {60, 62})
                                 .Note(4 * bar - quarter, 2 * quarter, 64)
                                 .Run(4 * bar + quarter, quarter, {65, 67, 69})
                                 .Note(4 * bar + 3 * quarter, quarter, 57)
                                 .Note(5 * bar, 10, 71)
                                 .Note(5 * bar + quarter, quarter, 72);
    TestTrack words = TestTrack().Text(0, metaText, "@TTitle").Text(0, metaText, "heading");
    const std::pair<int, const char*> syllables[] = {
        {quarter, "\\Hap"},
        {2 * quarter + 20, "py"},
        {4 * bar - quarter, " birth"},
        {4 * bar + quarter, "day"},
        {4 * bar + 3 * quarter - 9, "/x-ray*"},
        {5 * bar, " to"},
        {5 * bar + quarter, " you\\"},
    };
    for (const auto& [tick, text] : syllables) words.Text(tick, metaText, text);
    const TestTrack conductor = TestTrack().Text(0, metaText, "@KMIDI KARAOKE FILE").Tempo(90, bar);
    const TestTrack tooFewNotes = TestTrack().Note(0, bar, 48);
    const std::string expected = "C:Hap- D:py E:birth- F:day A:x-ray c:to you ";
    EXPECT_EQ(Words(TestMidi({conductor, words, tooFewNotes, melody})), expected);
    // With the words in the first track, they are also written as comments.
    EXPECT_EQ(Words(TestMidi({TestTrack(conductor).Text(quarter, metaText, "la"), melody})), "C:la ");
}

TEST(MidiToAbc, LyricEventsEndTheirWordsWithABlank) {
    TestTrack words;
    int tick = -quarter;
    for (const char* text : {"Sum", "mer ", "time\r", "and-", "so "}) words.Text(tick += quarter, metaLyric, text);
    EXPECT_EQ(Words(TestMidi({words, TestTrack().Run(0, quarter, {60, 62, 64, 65, 67})})),
              "C:Sum- D:mer E:time F:and- G:so ");
}

TEST(AbcToParts, OnePartToABarAndNoStretchThatCannotBeLoaded) {
    EXPECT_EQ(ConvertAbcToExerciseParts("T:abc\n|\"Am\"C z|(3DEF :|G||:\nw:a b\n% c\nA", ExerciseTypeEnum::rhythm, 4.9),
              "Rhythm\n4.5\n0; 1; f; 27; 39; a; 36; n.\n2; 5; f; 27; 39; a; 36; n.\n6; 6; f; 27; 39; a; 36; n.\n");
}

}  // namespace
}  // namespace sonavo
