#include "lessons/tempo/TempoScore.h"

#include "engine/CountOff.h"
#include "engine/Song.h"
#include "engine/Timeline.h"
#include "frame/FrameClock.h"
#include "frame/Text.h"
#include "lessons/narration/DemoScore.h"
#include "lessons/narration/Page.h"
#include "lessons/tempo/TempoPieces.h"
#include "scoreview/Feedback.h"
#include "scoreview/Figures.h"
#include "scoreview/Guides.h"
#include "scoreview/NoteLayers.h"
#include "scoreview/Panels.h"
#include "scoreview/TextRows.h"

namespace sonavo {
namespace {

RunLabelsRec RunLabels;

void DrawTempoLabel() {
    if (TempoView.TempoHidden) return;
    if (!TempoView.Marking) return DrawTempo(ScoreInForce());
    const TempoMarkingRec& marking = tempoMarkings[*TempoView.Marking];
    SetColor(black);
    DrawTextLarge(marking.Name, 10, 610);
    DrawText("Tempo = " + std::to_string(marking.Tempo), 10, 592);
}

void DrawScore(bool withNotes, int elapsedMs, bool withLyrics = true) {
    if (TempoView.Counting) DrawSelectionBand(View, ScoreInForce());
    DrawEmptyStaves();
    DrawTempoLabel();
    DrawLoudnessBaseLine(View);
    if (TempoView.WalkingDistance) DrawTwoSecondScale(elapsedMs);
    if (TempoView.Counting) DrawCountingSyllables(View, ScoreInForce());
    DrawBarLines(View, ScoreInForce(), Timeline.MelodyCursor);
    if (withNotes) DrawNotes(View, ScoreInForce(), Timeline.MelodyCursor);
    if (withLyrics && !Options.BlindExercise) DrawLyrics(View, ScoreInForce(), Timeline.MelodyCursor);
}

void DrawCountOff() {
    BeginPage(RunLabels.Title + " Count Off", indentedHeading);
    DrawScore(true, 0);
    DrawMetronome(View, ScoreInForce(), MetronomeStep());
    if (RunLabels.DrawButtonLabels) RunLabels.DrawButtonLabels();
    EndPage(iconCountOff, "Get in Sync with the beat");
}

void DrawRun() {
    BeginPage(RunLabels.Title, indentedHeading);
    DrawScrollMarker(View);
    DrawTempoScene();
    if (TempoView.NowBar) DrawNowBar();
    DrawCatFigure(View, ScoreInForce());
    DrawSlownessNotice();
    if (RunLabels.DrawButtonLabels) RunLabels.DrawButtonLabels();
    EndPage(RunLabels.Icon, RunLabels.Message);
}

}  // namespace

void DrawTempoScene() { DrawScore(!Options.BlindExercise, FrameClock.CaptureClockMs); }

void DrawPlayedTempoScene() { DrawScore(!Options.BlindExercise, FrameClock.CaptureClockMs, false); }

DemonstrationRec TempoDemonstration(RunLabelsRec labels) {
    RunLabels = std::move(labels);
    return {.DrawCountOff = DrawCountOff, .DrawRun = DrawRun};
}

void SetAccents(std::span<const int> notes, bool accented) { SetAccents(Tables, notes, accented); }

void SetAccents(SongTablesRec& tables, std::span<const int> notes, bool accented) {
    for (const int note : notes) tables.Notes[note].Dynamic = accented ? loudDynamic : ' ';
}

void SetBarLines(std::span<const int> notes, bool present) {
    for (const int note : notes) Tables.Notes[note].BarLine = present ? barSingle : barNone;
}

}  // namespace sonavo
