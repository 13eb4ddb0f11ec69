#include <algorithm>
#include <set>
#include <tuple>

#include "scoreview/NotationTextures.h"
#include "scoreview/ScoreViewTest.h"
#include "scoreview/VisibleNotes.h"

namespace sonavo {
namespace {

using testing::IsEmpty;
using testing::SizeIs;
using enum NoteStateEnum;

using NotationTest = ScoreViewTest;

Texture Glyph(int duration, NoteStateEnum state, const auto& table) {
    return ForState(table[std::ranges::find(glyphDurations, duration) - glyphDurations.begin()], state);
}

Texture Glyph(int duration, NoteStateEnum state = future) { return Glyph(duration, state, NoteGlyphTextures); }

bool IsNoteOrRest(Texture texture) {
    const auto holds = [texture](const auto& table) {
        return std::ranges::any_of(table,
                                   [texture](const auto& states) { return std::ranges::count(states, texture); });
    };
    return holds(NoteGlyphTextures) || holds(RestTextures);
}

/// The height of the upper edge of the slanted beam above x.
std::optional<double> BeamTopAt(double x) {
    std::optional<double> top;
    for (const auto& shape : scripted::ShownFrame().Shapes) {
        if (shape.Kind != scripted::ShapeEnum::polygon) continue;
        const Point left = shape.Points[3];
        const Point right = shape.Points[2];
        if (x < left.X || x > right.X) continue;
        top = std::max(top.value_or(0), left.Y + (right.Y - left.Y) * (x - left.X) / (right.X - left.X));
    }
    return top;
}

TEST_F(NotationTest, AScaleStandsWhereItIsExpected) {
    Show("CDEF|GABc");
    Draw(DrawScorePreview);

    EXPECT_EQ(Text("Tempo = 60").value().Position.X, 10);
    EXPECT_EQ(Text("Tempo = 60").value().Position.Y, 610);
    for (const int staff : {360, 480}) {
        ASSERT_THAT(UprightsFrom(staff), SizeIs(1));
        EXPECT_EQ(UprightsFrom(staff)[0].Points[0].X, 455);
        EXPECT_EQ(UprightsFrom(staff)[0].Points[1].Y, staff + 80);
    }
    const auto notes = Places(Glyph(16));
    ASSERT_THAT(notes, SizeIs(8));
    EXPECT_EQ(notes[0].X1, 148);
    EXPECT_EQ(notes[2].Y1 + 14, 480) << "E lies on the lowest line of the treble staff";
}

TEST_F(NotationTest, EveryLengthHasItsPictureInEveryState) {
    for (const int duration : glyphDurations) {
        for (const char* letter : {"A", "z"}) {
            const std::string element = letter + std::to_string(duration) + "/16 ";
            SCOPED_TRACE(element);
            Show(element + element + element);
            SingUntil(Tables.Notes[1].StartMs + 120);
            Draw();
            const auto& table = Tables.Notes[0].IsRest() ? RestTextures : NoteGlyphTextures;
            for (const auto state : {future, current, past}) {
                EXPECT_THAT(Places(Glyph(duration, state, table)), SizeIs(1));
            }
        }
    }
}

TEST_F(NotationTest, BeamedNotesLoseTheirFlagsButKeepTheirDots) {
    Show("A/>A/ A/ ");
    Draw(DrawScorePreview);
    for (const int duration : {24, 16, 8}) EXPECT_THAT(Places(Glyph(duration)), SizeIs(1)) << duration;
}

TEST_F(NotationTest, EveryStemEndsInItsBeam) {
    for (const char* group : {"C/D/ ", "C/c/ ", "c/B/C/ ", "C/4D/4g/4E/4 ", "a/C,/g/ ", "C/>E/ "}) {
        SCOPED_TRACE(group);
        Show(group);
        Draw(DrawScorePreview);
        for (int index = 0; index < Tables.NoteCount; ++index) {
            const int x = NoteX(View, ScoreInForce(), Tables.Notes[index]);
            double stemTop = StaffY(Tables.Notes[index].StaffPos) + 29;
            for (const Rect& stem : Places(ForState(StemTextures, future))) {
                if (stem.X1 == x - 2 && stem.Y1 == stemTop) stemTop = stem.Y2;
            }
            EXPECT_NEAR(stemTop, BeamTopAt(x + 26).value_or(0), 1.1) << "note " << index;
        }
    }
}

TEST_F(NotationTest, ABeamJoinsNotesAndPassesOverRestsBetweenThem) {
    struct CaseRec {
        const char* Group;
        int FirstNote;  ///< -1: no beam
        int LastNote;
        int Height;  ///< Of the beams over notes of one pitch, which lie flat; 0 for notes of two.
    };
    const CaseRec cases[] = {
        {"A/z/ ", -1, -1, 0}, {"z/z/z/ ", -1, -1, 0}, {"A/4z/4A/4z/4 ", 0, 2, 14},
        {"z/A/B/ ", 1, 2, 0}, {"A/z/A/ ", 0, 2, 5},   {"C/4z/4C/4 ", 0, 2, 14},
    };
    for (const CaseRec& group : cases) {
        SCOPED_TRACE(group.Group);
        Show(group.Group);
        Draw(DrawScorePreview);
        std::vector<Point> beamCorners;
        for (const auto& shape : scripted::ShownFrame().Shapes) {
            const bool filled =
                shape.Kind == scripted::ShapeEnum::rectangle || shape.Kind == scripted::ShapeEnum::polygon;
            if (filled && shape.Depth == 11 && shape.Points[0].Y > 300) {
                beamCorners.insert(beamCorners.end(), shape.Points.begin(), shape.Points.end());
            }
        }
        if (group.FirstNote < 0) {
            EXPECT_THAT(beamCorners, IsEmpty());
            EXPECT_THAT(Places(Glyph(16)), IsEmpty()) << "a lone note keeps its flag";
            continue;
        }
        const auto [left, right] = std::ranges::minmax(beamCorners, {}, &Point::X);
        EXPECT_EQ(left.X, NoteX(View, ScoreInForce(), Tables.Notes[group.FirstNote]) + 25);
        EXPECT_EQ(right.X, NoteX(View, ScoreInForce(), Tables.Notes[group.LastNote]) + 27);
        const auto [low, high] = std::ranges::minmax(beamCorners, {}, &Point::Y);
        for (int index = group.FirstNote; index <= group.LastNote; ++index) {
            const bool rest = Tables.Notes[index].IsRest();
            EXPECT_TRUE(!rest || low.Y > StaffY(Tables.Notes[index].StaffPos) + 10) << "the beam clears the rest";
        }
        if (group.Height != 0) {
            EXPECT_EQ(high.Y - low.Y, group.Height);
        }
    }
}

TEST_F(NotationTest, AHiddenNoteGivesNothingAwayUntilItIsPast) {
    Show("AL^C2 A4\nw:la di la\n", "\"A\"z \"C#\"Lz2 \"A\"z4");
    LabelMode = LabelModeEnum::degrees;
    Tables.Notes[1].Hidden = true;
    Tables.Notes[1].Label = "^#1";
    const auto signs = [](NoteStateEnum state) {
        return Places(Glyph(32, state)).size() + Places(ForState(AccidentalTextures[0], state)).size() +
               Places(ForState(DecorationTextures[0], state)).size();
    };
    const auto names = [] { return Text("di").has_value() + Text("C#").has_value() + Text("#1").has_value(); };
    for (const auto composer : {DrawScorePreview, DrawExerciseScorePlain}) {
        Draw(composer);
        EXPECT_EQ(names(), 0);
        EXPECT_FALSE(Text(">")) << "the accent of a hidden note's chord";
    }
    for (const int timeMs : {500, 1500}) {
        SingUntil(timeMs);
        Draw();
        EXPECT_THAT(Places(HiddenNoteTexture), SizeIs(1));
        EXPECT_EQ(signs(future) + signs(current), 0U);
        EXPECT_EQ(names(), 0) << timeMs;
        EXPECT_TRUE(Text("la"));
    }
    SingUntil(3500);
    Draw();
    EXPECT_THAT(Places(HiddenNoteTexture), IsEmpty());
    EXPECT_EQ(signs(past), 3U);
    EXPECT_EQ(names(), 3);
}

TEST_F(NotationTest, ADecorationWithoutAPictureDrawsNothing) {
    const auto picturesOf = [](const char* body) {
        Show(body);
        Draw(DrawScorePreview);
        return scripted::ShownFrame().Pictures.size();
    };
    EXPECT_EQ(picturesOf("RA ~A uA vA"), picturesOf("A A A A"));
    picturesOf(".A HA MA TA");
    EXPECT_THAT(Places(ForState(AccidentalTextures[0], future)), SizeIs(3));
    EXPECT_THAT(Places(ForState(DecorationTextures[1], future)), SizeIs(1));
}

TEST_F(NotationTest, ASignAfterABarLineStandsBetweenTheLineAndItsNote) {
    // The sign's ink begins five pixels into its picture.
    constexpr int signInk = 5;
    struct CaseRec {
        const char* Body;
        bool Sharp;
        int Lines;
    };
    const CaseRec cases[] = {
        {"CDEF| ^FGA^A| ^C2c2|", true, 1},
        {"A||^C", true, 2},
        {"A|C", false, 1},
    };
    for (const CaseRec& one : cases) {
        SCOPED_TRACE(one.Body);
        Show(one.Body);
        Draw(DrawScorePreview);
        const int noteX = NoteX(View, ScoreInForce(), Tables.Notes[one.Body[0] == 'C' ? 4 : 1]);
        std::vector<double> lines;
        for (const auto& line : UprightsFrom(480)) {
            if (line.Points[0].X < noteX && line.Points[0].X > noteX - 20) lines.push_back(line.Points[0].X);
        }
        ASSERT_THAT(lines, SizeIs(one.Lines));
        if (!one.Sharp) {
            EXPECT_EQ(lines[0], noteX - 3);
            continue;
        }
        const auto signs = Places(ForState(AccidentalTextures[0], future));
        ASSERT_FALSE(signs.empty());
        for (const double x : lines) EXPECT_LT(x + 2, signs[0].X1 + signInk);
    }

    // Where the sign is not drawn, the line does not make room for it.
    const auto lineBeforeSecondNote = [] {
        Draw(DrawScorePreview);
        return UprightsFrom(480).front().Points[0].X - NoteX(View, ScoreInForce(), Tables.Notes[1]);
    };
    Show("A|^C");
    Tables.Notes[1].Hidden = true;
    EXPECT_EQ(lineBeforeSecondNote(), -3);
    Show("A|^C");
    Options.BlindExercise = true;
    EXPECT_EQ(lineBeforeSecondNote(), -3);
}

TEST_F(NotationTest, ASlurIsCurrentFromItsFirstNoteToItsLast) {
    Show("C(DEF)G");
    for (const auto& [timeMs, state] : {std::pair{500, future}, {1500, current}, {3500, current}, {4500, past}}) {
        SingUntil(timeMs);
        Draw();
        EXPECT_THAT(Places(ForState(SlurTextures, state)), SizeIs(1)) << timeMs;
    }
}

TEST_F(NotationTest, NothingOfTheMusicStaysBeforeTheNotesWhenTheScoreScrolls) {
    Show("C4|C4|^C4|C4|C4|\nw:one two three four five\n");
    SingUntil(14500);
    Draw();
    ASSERT_GT(View.Scroll.ViewStartMs, Tables.Notes[2].StartMs);
    EXPECT_FALSE(Text("three"));
    EXPECT_THAT(Places(ForState(AccidentalTextures[0], past)), IsEmpty());

    // Half notes and rests, with pale counts within them, and a chord on every beat.
    std::string chords;
    for (int bar = 0; bar < 8; ++bar) chords += "\"C\"z \"G\"z \"Am\"z \"F\"z|";
    Show("G2 z G|G z G2|z G2 z|G2 G2||G4|G z z G|G2 z G|G4|]", chords);
    int scrolledFrames = 0;
    for (int timeMs = 500; timeMs < 31000; timeMs += 250) {
        SingUntil(timeMs);
        Draw();
        if (View.Scroll.ViewStartMs == 0) continue;
        ++scrolledFrames;
        double firstSign = windowWidth;
        for (const auto& picture : scripted::ShownFrame().Pictures) {
            if (IsNoteOrRest(picture.Picture)) firstSign = std::min(firstSign, picture.Area.X1);
        }
        ASSERT_LT(firstSign, windowWidth);
        EXPECT_GE(firstSign + 2, View.NotesStartX) << timeMs;
        for (const auto& text : scripted::ShownFrame().Texts) {
            if (text.Position.Y < 250 || text.Position.Y > 600) continue;
            EXPECT_GE(text.Position.X, firstSign + 2 + 10 - 0.5) << text.Text << " at " << timeMs;
        }
        for (const int staff : {360, 480}) {
            for (const auto& line : UprightsFrom(staff)) EXPECT_GE(line.Points[0].X, View.NotesStartX - 8) << timeMs;
        }
    }
    EXPECT_GT(scrolledFrames, 20);
}

TEST_F(NotationTest, EachKeyHasASignatureOfItsOwn) {
    std::set<Texture> signatures;
    for (const char* key : {"Cb", "Gb", "Db", "Ab", "Eb", "Bb", "F", "C", "G", "D", "A", "E", "B", "F#", "C#"}) {
        Show(std::string("K:") + key + "\nA");
        Draw(DrawScorePreview);
        const Texture expected = KeySignatureTextures[signatures.size()];
        EXPECT_THAT(Places(expected), SizeIs(1)) << key;
        signatures.insert(expected);
    }
}

TEST_F(NotationTest, TextRowsFollowTheMelody) {
    Show("A A2 A\nw:was is comes\n", "\"C\"z \"F\"Lz3");
    LabelMode = LabelModeEnum::degrees;
    Tables.Notes[0].Label = "^b3";
    SingUntil(1500);
    Draw();

    EXPECT_EQ(Text("was").value().Ink, (Color{0, 0, 1}));
    EXPECT_GT(Text("is").value().Ink.Green, 0.5);
    EXPECT_EQ(Text("comes").value().Ink, (Color{0, 0, 0}));
    EXPECT_EQ(Text("F").value().Ink, Text("is").value().Ink);
    EXPECT_EQ(Text(">").value().Position.X, Text("F").value().Position.X);
    EXPECT_EQ(Text("^").value().Position.X, Text("b3").value().Position.X + 9);
    EXPECT_EQ(Text("3").value().Ink, (Color{0.8, 0.8, 0.4})) << "a beat within a note is pale";
    EXPECT_EQ(Text("4").value().Ink, (Color{0.1, 0.1, 0.1}));
    EXPECT_FALSE(Text("+"));
}

TEST_F(NotationTest, AChordAndItsCountsStayWithANoteThatWaitsForTheLearner) {
    Show("C D E2|F4\nw:do re mi fa\n", "\"C\"z \"G\"z \"Am\"z \"Em\"z|\"F\"z4");
    Options.WaitTillHit = true;
    // Flat from the second note on, for two seconds, so that the song waits.
    const auto late = [](int timeMs) { return timeMs > 900 && timeMs < 3000 ? -300.0 : 0.0; };
    for (const auto& [timeMs, lyric, chord, count] :
         {std::tuple{2500, "re", "G", "2"}, {4500, "re", "G", "2"}, {4500, "mi", "Am", "3"}, {7000, "fa", "F", "1"}}) {
        SingUntil(timeMs, late);
        Draw();
        ASSERT_GT(Timeline.TimeShiftMs, 1000);
        const double x = Text(lyric).value().Position.X;
        EXPECT_NEAR(Text(chord).value().Position.X, x, 1) << timeMs;
        const auto& texts = scripted::ShownFrame().Texts;
        EXPECT_TRUE(std::ranges::any_of(
            texts,
            [&](const scripted::TextRec& text) { return text.Text == count && std::abs(text.Position.X - x) < 1; }))
            << count << " at " << timeMs;
    }
    EXPECT_NEAR(Text("Em").value().Position.X, Text("mi").value().Position.X + 71.4, 1) << "a chord within a note";
}

TEST_F(NotationTest, ABlindExerciseKeepsBarsAndWords) {
    Show("A4|A4\nw:la lu\n");
    Options.BlindExercise = true;
    Draw();
    EXPECT_THAT(Places(Glyph(64)), IsEmpty());
    EXPECT_THAT(UprightsFrom(480), SizeIs(1));
    EXPECT_TRUE(Text("lu"));
}

TEST_F(NotationTest, AnExampleFitsBetweenItsEndsAndLeavesTheViewAlone) {
    Show("AAA|AAA|AAA");
    const ViewRec before = View;
    DrawSongScore(View, ScoreInForce(), 600, 1200, 1200);
    SwapBuffers();

    const auto notes = Places(Glyph(16));
    ASSERT_THAT(notes, SizeIs(9));
    EXPECT_EQ(notes.front().X1, 748);
    EXPECT_LT(notes.back().X1 + 29, windowWidth);
    EXPECT_TRUE(View == before);
}

TEST_F(NotationTest, AComposerDrawsTheViewItIsHanded) {
    Show("AAA|AAA");
    Draw(DrawScorePreview);
    const auto heads = Places(Glyph(16));
    const auto bars = UprightsFrom(480);
    const ViewRec before = View;
    const auto drawHanded = [](const ViewRec& view) {
        DrawScorePreview(view, ScoreInForce(), 0, 0, 0);
        SwapBuffers();
    };

    ViewRec shifted = View;
    shifted.NotesStartX += 100;
    drawHanded(shifted);
    const auto shiftedHeads = Places(Glyph(16));
    ASSERT_THAT(shiftedHeads, SizeIs(heads.size()));
    for (std::size_t index = 0; index < heads.size(); ++index) EXPECT_EQ(shiftedHeads[index].X1, heads[index].X1 + 100);
    const auto shiftedBars = UprightsFrom(480);
    ASSERT_THAT(shiftedBars, SizeIs(bars.size()));
    for (std::size_t index = 0; index < bars.size(); ++index) {
        EXPECT_EQ(shiftedBars[index].Points[0].X, bars[index].Points[0].X + 100);
    }

    ViewRec narrow = View;
    narrow.PxPerMs /= 2;
    drawHanded(narrow);
    const auto narrowHeads = Places(Glyph(16));
    ASSERT_THAT(narrowHeads, SizeIs(heads.size()));
    EXPECT_NEAR(narrowHeads.back().X1 - narrowHeads.front().X1, (heads.back().X1 - heads.front().X1) / 2, 1);
    EXPECT_TRUE(View == before);
}

}  // namespace
}  // namespace sonavo
