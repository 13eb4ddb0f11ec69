#include "lessons/notelength/NoteLengthScore.h"

#include <string>

#include "engine/CountOff.h"
#include "engine/Options.h"
#include "engine/Timeline.h"
#include "engine/View.h"
#include "frame/FrameClock.h"
#include "lessons/narration/DemoScore.h"
#include "lessons/narration/Page.h"
#include "lessons/notelength/Durations.h"
#include "scoreview/Feedback.h"
#include "scoreview/Figures.h"
#include "scoreview/Guides.h"
#include "scoreview/NoteLayers.h"
#include "scoreview/Oscilloscope.h"
#include "scoreview/Panels.h"
#include "scoreview/TextRows.h"

namespace sonavo {
namespace {

constexpr int figureLengthMs = 4000;
constexpr Color sceneOrange{1, 0.6, 0};

NoteLengthDemoRec Demo;

/// Still before the run, and with the run's clock during it; gone once its four seconds are over.
void DrawDemoFigure(std::optional<int> clockMs) {
    if (clockMs && (*clockMs <= 0 || *clockMs > figureLengthMs)) return;
    ValueTreeRec tree{.OriginX = static_cast<double>(View.NotesStartX), .PxPerMs = View.PxPerMs, .ClockMs = clockMs};
    switch (Demo.Figure) {
        case DemoFigureEnum::none: return;
        case DemoFigureEnum::halfNotes: tree.Rows = {false, true, false, false, false}; break;
        case DemoFigureEnum::wholeNote: tree.Rows = {true, true, false, false, false}; break;
        case DemoFigureEnum::valueTree: break;
    }
    DrawValueTree(tree);
}

void DrawTimeScale(int elapsedMs) {
    if (!Demo.TimeScale) return;
    // Over the whole note the ruler moves up, out of its way.
    const bool raised = Demo.Figure == DemoFigureEnum::wholeNote || Demo.Figure == DemoFigureEnum::valueTree;
    DrawTwoSecondScale(elapsedMs, {0, raised ? 27 : 0});
}

void DrawPiece() {
    DrawEmptyStaves();
    DrawTempo(ScoreInForce());
    if (Scene.Counting) DrawCountingSyllables(View, ScoreInForce());
    DrawNotes(View, ScoreInForce(), Timeline.MelodyCursor);
    DrawBarLines(View, ScoreInForce(), Timeline.MelodyCursor);
    DrawPieceDurationBars();
    if (Scene.Lyrics) DrawLyrics(View, ScoreInForce(), Timeline.MelodyCursor);
    SetColor(sceneOrange);
    DrawLine({View.NotesStartX + 1, 620}, {1103, 620}, backdropDepth);
}

void DrawCountOff() {
    const std::string title =
        Demo.CountOffTitle.empty() ? std::string(Demo.Title) + " Count Off" : std::string(Demo.CountOffTitle);
    BeginPage(title, indentedHeading);
    DrawSelectionBand(View, ScoreInForce());
    DrawPiece();
    // The clock of the count-off is not the piece's.
    DrawTimeScale(0);
    DrawDemoFigure(std::nullopt);
    DrawMetronome(View, ScoreInForce(), MetronomeStep());
    EndPage(iconCountOff, "Get in Sync with the beat");
}

void DrawRun() {
    BeginPage(Demo.Title, indentedHeading);
    DrawScrollMarker(View);
    DrawSelectionBand(View, ScoreInForce());
    DrawPiece();
    DrawNowBar();
    DrawTimeScale(FrameClock.CaptureClockMs);
    DrawDemoFigure(FrameClock.CaptureClockMs);
    if (Demo.Clapping) {
        DrawLoudnessCurve(View, ScoreInForce());
        DrawTimingWindows(View, ScoreInForce());
        DrawOscilloscope(ScoreInForce());
    }
    DrawCatFigure(View, ScoreInForce());
    DrawSlownessNotice();
    EndPage(Demo.Icon, Demo.Message);
}

}  // namespace

void DrawNoteLengthScene() { DrawPiece(); }

DemonstrationRec NoteLengthDemonstration(const NoteLengthDemoRec& demo) {
    Demo = demo;
    return {.DrawCountOff = DrawCountOff,
            .DrawRun = DrawRun,
            .Hearing = demo.Clapping ? HearingEnum::listening : HearingEnum::deaf,
            .ScrollDistancePx = demo.Clapping ? 850 : 700};
}

}  // namespace sonavo
