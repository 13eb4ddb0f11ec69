#include "engine/Judge.h"
#include "engine/Take.h"
#include "frame/Text.h"
#include "scoreview/ScoreViewTest.h"

namespace sonavo {
namespace {

using FeedbackTest = ScoreViewTest;

/// The trace lies in front of the notes and their pitch markers.
std::vector<scripted::ShapeRec> TraceDots() {
    std::vector<scripted::ShapeRec> dots;
    for (const auto& shape : scripted::ShownFrame().Shapes) {
        const bool inTrace = shape.Kind == scripted::ShapeEnum::points && shape.Depth > 7 && shape.Depth < 9;
        if (inTrace && !shape.Points.empty()) dots.push_back(shape);
    }
    return dots;
}

double Lightness(Color color) { return 0.3 * color.Red + 0.59 * color.Green + 0.11 * color.Blue; }

TEST_F(FeedbackTest, ANoteSungInTuneIsTracedThroughItsHead) {
    for (const auto& [note, headY] : {std::pair{"C4", 460}, {"A4", 510}, {"f4", 560}, {"G,,4", 360}}) {
        Show(note);
        SingUntil(1000);
        Draw();
        ASSERT_EQ(TraceDots().size(), 1U) << note;
        EXPECT_NEAR(TraceDots()[0].Points.back().Y, headY, 0.5) << note;
    }
}

TEST_F(FeedbackTest, TheTraceJoinsEveryTickThatWasSung) {
    Show("A2 c2 z2 A2");
    SingUntil(7500, [](int timeMs) { return timeMs < 1000 ? 0 : 60; });
    Draw();
    std::vector<Point> joined;
    for (const auto& shape : scripted::ShownFrame().Shapes) {
        if (shape.Depth == 8 && shape.Kind != scripted::ShapeEnum::points) {
            joined.insert(joined.end(), shape.Points.begin(), shape.Points.end());
        }
    }
    std::size_t dots = 0;
    for (const auto& shape : TraceDots()) {
        for (const Point& dot : shape.Points) {
            ++dots;
            const bool inLine =
                std::ranges::any_of(joined, [&](Point end) { return end.X == dot.X && end.Y == dot.Y; });
            EXPECT_TRUE(inLine) << dot.X;
        }
    }
    EXPECT_GT(dots, 100U);
}

TEST_F(FeedbackTest, TheTakeIsDrawnBetweenTheClefsAndThePlayHead) {
    constexpr Color playHeadColor{0.4, 0, 1};
    ShowSong(
        "M:4/4\nL:1/16\nQ:1/4=100\nK:D\nA4 z4 A2 z2 AzAz | B6 z2 c3d e4 | (3c2d2e2 f2g2 a8 | d12 z4 ||"
        "c'16 | z16 | A3/2A3/2B z3/2z3/2z C2D2 E4 | (^F2G2) _B4- B4 =B4 | (a2b2) c'4 (d'4 c'4) | d16 |]\n"
        "w:one two three four five six sev- en eight nine ten el- ev- en twelve high la le li do re mi fa so\n");
    for (int timeMs = 500; timeMs < 24000; timeMs += 250) {
        SingUntil(timeMs);
        Draw();
        double playHeadX = 0;
        for (const auto& line : UprightsFrom(90)) {
            if (line.Ink == playHeadColor) playHeadX = line.Points[0].X;
        }
        for (const auto& dots : TraceDots()) {
            for (const Point& dot : dots.Points) {
                EXPECT_LE(dot.X, playHeadX + 0.5) << timeMs;
                EXPECT_GE(dot.X, View.NotesStartX) << timeMs;
            }
        }
        for (const auto& shape : scripted::ShownFrame().Shapes) {
            const bool onset = shape.Depth == 9 && shape.Kind == scripted::ShapeEnum::line;
            const bool loudness =
                shape.Depth == 11 && std::ranges::any_of(shape.Points, [](Point p) { return p.Y == 620; });
            if (!onset && !loudness) continue;
            for (const Point& end : shape.Points) EXPECT_GE(end.X, View.NotesStartX) << timeMs;
        }
    }
}

TEST_F(FeedbackTest, LowRightAndHighGrowLighter) {
    double previous = -1;
    for (const int cents : {-100, 0, 100}) {
        Show("A4");
        SingUntil(1000, [&](int) { return cents; });
        Draw();
        const double lightness = Lightness(TraceDots().at(0).Ink);
        EXPECT_GT(lightness, previous + 0.15) << cents;
        previous = lightness;
    }
}

TEST_F(FeedbackTest, SilenceLeavesNoTrace) {
    Show("z4");
    SingUntil(1000);
    Draw();
    EXPECT_TRUE(TraceDots().empty());
}

TEST_F(FeedbackTest, TheReplayColoursTheTraceByItsOwnVerdicts) {
    Show("A4");
    SingUntil(1000);
    Analysis.ReplayPitchVerdict.fill(verdictHigh);
    Draw();
    const Color live = TraceDots().at(0).Ink;
    Draw(DrawReplayScore);
    EXPECT_NE(TraceDots().at(0).Ink, live);
}

TEST_F(FeedbackTest, EachViewShowsItsOwnLayers) {
    struct CaseRec {
        Composer Compose;
        bool Take;
        bool HeaderAndScores;
    };
    const CaseRec cases[] = {
        {DrawExerciseScore, true, true},       {DrawReplayScore, true, true},   {DrawNoteLengthScore, true, false},
        {DrawExerciseScorePlain, false, true}, {DrawScorePreview, false, true},
    };
    Show("A4");
    for (const CaseRec& view : cases) Draw(view.Compose);  // Before the first tick.
    SingUntil(1000);
    for (const CaseRec& view : cases) {
        Draw(view.Compose);
        EXPECT_EQ(!TraceDots().empty(), view.Take);
        EXPECT_EQ(Text("f= 440 Hz").has_value(), view.Take);
        EXPECT_EQ(Text("Title:   Scale").has_value(), view.HeaderAndScores);
        EXPECT_EQ(Text("PitchHit = " + std::to_string(Totals.PitchHitCount)).has_value(), view.HeaderAndScores);
    }
}

TEST_F(FeedbackTest, TimingMarksTellEarlyFromLate) {
    constexpr Color green{0, 192 / 255.0, 0};
    struct CaseRec {
        const char* Element;
        int LateMs;
        int OnsetPeak;
        int MiddlePeak;
        std::vector<Color> Marks;
        bool Close;
    };
    const CaseRec cases[] = {
        {"A", -130, 20480, 0, {{1, 1, 0}}, false},
        {"A", 130, 20480, 0, {{0, 0, 1}}, false},
        {"A", 100, 20480, 0, {green}, false},
        {"A", -50, 20480, 0, {green}, true},
        {"A", 0, 20480, 9000, {{1, 0, 0}, {0, 1, 1}}, false},
        {"z", 0, 100, 100, {green}, false},
        {"z", 0, 20480, 100, {{1, 0.8, 1}}, false},
    };
    for (const CaseRec& clap : cases) {
        SCOPED_TRACE(clap.Element + std::to_string(clap.LateMs));
        Show(std::string("A4|") + clap.Element);
        Timeline.CurrentNote = 1;
        NoteRec& note = Tables.Notes[1];
        note.PlayedAtMs = note.StartMs;
        note.OnsetPeak = clap.OnsetPeak;
        note.OnsetPeakSample = (note.StartMs + clap.LateMs) * 441 / 10;
        note.MiddlePeak = clap.MiddlePeak;
        Draw();

        std::vector<Color> marks;
        for (const auto& line : UprightsFrom(600)) marks.push_back(line.Ink);
        ASSERT_EQ(marks, clap.Marks);
        EXPECT_EQ(UprightsFrom(640).size(), clap.Close ? 1U : 0U);
        EXPECT_EQ(UprightsFrom(600)[0].Points[0].X < 455, clap.LateMs < 0)
            << "an early mark stands before the bar line";
    }
}

TEST_F(FeedbackTest, TheFirstNoteOnceLeftBehindTakesTheThresholdAsLoud) {
    constexpr int thresholdTop = 620 + audiblePeak / 1024;
    for (const auto& [currentNote, close] : {std::pair{1, true}, {0, false}}) {
        SCOPED_TRACE(currentNote);
        Show("A4|A");
        Timeline.CurrentNote = currentNote;
        NoteRec& first = Tables.Notes[0];
        first.PlayedAtMs = 0;
        first.OnsetPeak = audiblePeak;
        first.OnsetPeakSample = 441;
        Draw();
        ASSERT_EQ(UprightsFrom(600).size(), 1U);
        EXPECT_EQ(UprightsFrom(thresholdTop).size(), close ? 1U : 0U);
    }
}

TEST_F(FeedbackTest, FourDigitScoresStayInsideTheirBox) {
    for (const char* key : {"C", "G", "C#"}) {
        SCOPED_TRACE(key);
        Show(std::string("K:") + key + "\nA");
        Totals.OnBeatScore = Totals.NoteOkCount = Totals.LoudnessCount = Totals.PitchHitCount = 2500;
        Draw(DrawScorePreview);
        std::optional<scripted::ShapeRec> box;
        double ruleLeft = 0;
        for (const auto& shape : scripted::ShownFrame().Shapes) {
            if (shape.Kind == scripted::ShapeEnum::outline && shape.Points[0].Y == 667) box = shape;
            if (shape.Points.size() == 2 && shape.Points[0].Y == 725 && shape.Points[1].Y == 725)
                ruleLeft = shape.Points[0].X;
        }
        ASSERT_TRUE(box);
        const double boxRight = std::max(box->Points[0].X, box->Points[1].X);
        EXPECT_LT(boxRight, View.NotesStartX);
        EXPECT_GT(ruleLeft, boxRight) << "the rule under the title keeps clear of the box";
        for (const char* line : {"On Beat  = 2500", "Note ok  = 2500", "Loudness = 2500", "PitchHit = 2500"}) {
            const auto text = Text(line);
            ASSERT_TRUE(text) << line;
            EXPECT_LT(text->Position.X + 15 * characterWidth, boxRight) << line;
        }
    }
}

}  // namespace
}  // namespace sonavo
