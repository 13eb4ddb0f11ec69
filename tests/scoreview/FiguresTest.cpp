#include <gmock/gmock.h>

#include <set>

#include "base/Paths.h"
#include "engine/Options.h"
#include "engine/Song.h"
#include "engine/Timeline.h"
#include "engine/View.h"
#include "frame/FrameClock.h"
#include "frame/Screens.h"
#include "scoreview/Figures.h"
#include "support/ScriptedPlatform.h"
#include "support/TestFiles.h"

namespace sonavo {
namespace {

class FiguresTest : public testing::Test {
protected:
    FiguresTest() {
        // What the score tests before have left in the song, the time line and the view.
        Tables = {};
        Timeline = {};
        View = {};
        ResetOptions();
        ResourceDir = BuiltResources();
        for (int step = 0; step < figureSteps; ++step) LoadFigureStep(step);
        Tables.NoteCount = 2;
        Timeline.MelodyCursor = 1;
        Tables.Notes[1] = {};
        Tables.Notes[1].Letter = 'a';
        Tables.Notes[1].StartMs = 1000;
        Options.ShowCatFigure = Options.RhythmKick = true;
    }

    static std::vector<scripted::PictureRec> Show(const std::function<void()>& draw) {
        BeginFrame();
        draw();
        EndFrame();
        return scripted::ShownFrame().Pictures;
    }

    static Texture CatAt(int clockMs) {
        FrameClock.CaptureClockMs = clockMs;
        return Show([] { DrawCatFigure(View, ScoreInForce()); }).at(0).Picture;
    }
};

TEST_F(FiguresTest, ThePendulumSwingsThereAndBack) {
    std::set<Texture> seen;
    for (int step = 0; step < 12; ++step) {
        const Texture there = Show([&] { DrawMetronome(View, ScoreInForce(), step); }).at(0).Picture;
        EXPECT_EQ(Show([&] { DrawMetronome(View, ScoreInForce(), 23 - step); }).at(0).Picture, there);
        seen.insert(there);
    }
    EXPECT_EQ(seen.size(), 12u);
    // Rounding can carry the time within a beat to the whole beat.
    EXPECT_EQ(Show([] { DrawMetronome(View, ScoreInForce(), 24); }).at(0).Picture, PendulumTextures[0]);
}

TEST_F(FiguresTest, TheBatonRisesAndComesDownAsTheNoteBegins) {
    const Texture carried = CatAt(0);
    EXPECT_EQ(CatAt(810), carried);
    EXPECT_EQ(CatAt(840), CatAt(930));
    EXPECT_EQ(std::set({carried, CatAt(840), CatAt(885), CatAt(990)}).size(), 4u);

    const Texture struck = CatAt(990);
    Timeline.TimeShiftMs = 500;
    EXPECT_EQ(CatAt(990), carried);
    EXPECT_EQ(CatAt(1490), struck);
    Timeline.TimeShiftMs = 0;
}

TEST_F(FiguresTest, NothingIsStruckWhereNoNoteBegins) {
    const Texture carried = CatAt(0);
    Tables.Notes[1].TieMark = markLast;
    EXPECT_EQ(CatAt(885), carried);
    Tables.Notes[1].TieMark = markNone;
    Tables.Notes[1].Letter = restLetter;
    EXPECT_EQ(CatAt(885), carried);
}

TEST_F(FiguresTest, TheOptionsStillAndHideTheCat) {
    Options.RhythmKick = false;
    EXPECT_EQ(CatAt(885), CatAt(0));
    Options.ShowCatFigure = false;
    for (const auto draw : {DrawCatFigure, DrawCatFigureMirrored, DrawClappingFigureCue}) {
        EXPECT_THAT(Show([draw] { draw(View, ScoreInForce()); }), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace sonavo
