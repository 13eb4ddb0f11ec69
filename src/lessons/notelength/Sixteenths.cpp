/// Halving the eighth into the sixteenth, a wider scale and the syllables "e" and "a"; then the closing advice.

#include <algorithm>

#include "base/Rounding.h"
#include "engine/View.h"
#include "frame/Text.h"
#include "lessons/narration/DemoScore.h"
#include "lessons/narration/Narrator.h"
#include "lessons/narration/Page.h"
#include "lessons/notelength/Durations.h"
#include "lessons/notelength/NoteLengthPieces.h"
#include "lessons/notelength/NoteLengthScore.h"
#include "lessons/notelength/NoteLengthScript.h"
#include "lessons/notelength/NoteLengthTopics.h"
#include "scoreview/Glyphs.h"
#include "scoreview/Marks.h"

namespace sonavo {
namespace {

/// The score's scale, as the brackets' and twice as wide.
constexpr auto narrowScale = static_cast<float>(pxPerMs);
constexpr auto wideScale = static_cast<float>(2 * pxPerMs);
constexpr int lastStep = afterDoSomeRhythmStep + 80;

/// Of the tree and the counting symbols on this step.
struct TreeStageRec {
    int SixteenthPairs = 0;
    int Syllables = 0;
    int Shift = 0;
    bool Symbols = false;
};

TreeStageRec Stage;

void DrawTreeAndSymbols() {
    DrawEmptyStaves();
    DrawValueTree({.OriginX = View.NotesStartX + slidePx - static_cast<double>(Stage.Shift),
                   .PxPerMs = View.PxPerMs,
                   .SixteenthPairs = Stage.SixteenthPairs});
    if (Stage.Symbols) DrawCountingSymbols(Stage.Syllables, Stage.Shift, View.PxPerMs);
}

void DrawLoneSixteenths(int count) {
    for (int note = 0; note < count; ++note) {
        const int x = 294 + 18 * note;
        DrawNoteGlyph(sixteenth, NoteStateEnum::future, 0, x, 340);
        DrawLedgerLines(x, 320, 2);
        DrawDurationBracket(x, 340, 250, View.PxPerMs);
    }
}

void DrawLabel() {
    SetColor(magenta);
    DrawTextLarge("Sixteenth Note", 130, 320);
}

void DrawScale() { DrawTwoSecondScale(0, {slidePx, 27}); }

void Widen() {
    constexpr int steps = 40;
    View.PxPerMs =
        static_cast<float>(((Narration.ScriptStep - widerScaleStep) / static_cast<double>(steps) + 1) * narrowScale);
    DrawNarrator(
        At(375 + Nearest((Narration.ScriptStep - widerScaleStep) / static_cast<double>(steps) * slidePx), 550));
}

constexpr int newSymbolXs[] = {345, 417, 488, 560, 631, 703, 774, 846};

void PointAtNewSymbols(int count) {
    for (int arrow = 0; arrow < count; ++arrow) {
        DrawArrow(ArrowColorEnum::red, newSymbolXs[arrow], 312, newSymbolXs[arrow], 292, 2);
    }
}

/// Two more sixteenths and syllables every five steps.
/// From two pairs of sixteenths to all eight, one more every five steps.
int BuildUpStage() { return std::min(8, 2 + (Narration.ScriptStep - buildUpStep) / 5); }

void SetStage() {
    Stage = {.Shift = 0};
    if (Narration.ScriptStep < halvedEighthStep) return;
    Stage.SixteenthPairs = Narration.ScriptStep >= twoBeamsStep ? 1 : 0;
    if (Narration.ScriptStep < sixteenthCountingStep) return;
    Stage.Symbols = true;
    Stage.SixteenthPairs = Narration.ScriptStep >= sixteenthCountingStep + 20 ? 2 : 1;
    if (Narration.ScriptStep >= countingSymbolsStep) Stage.Syllables = 2;
    if (Narration.ScriptStep >= buildUpStep) Stage.SixteenthPairs = Stage.Syllables = BuildUpStage();
    if (Narration.ScriptStep >= treeSlideStep) Stage.Shift = Slide(treeSlideStep);
}

constexpr PanelLineRec remember[] = {
    {rememberTopicStep, "Remember:"},
    {rememberGoSlowlyStep, "- Go slowly!"},
    {chooseASlowTempoStep, "- Choose a slow tempo"},
    {chooseASlowTempoStep, "  for the initial training"},
    {doNotCountUnnecessaryStep, "- Do not count unnecessary"},
    {doNotCountUnnecessaryStep, "  counting symbols"},
    {butAlwaysCountStep, "- But always count the beats"},
    {theSyllablesStep, "- Imagine the sound pattern"},
    {theSyllablesStep, "  of a rhythm"},
    {thePresentedStep, "- The presented patterns are"},
    {thePresentedStep, "  the standard counting system"},
    {forOtherSituationsStep, "  For other situations, "},
    {forOtherSituationsStep, "  other sound patterns may work better"},
};

void ShowPiece(PieceRec (*piece)(), SceneRec scene = {}) {
    LoadPiece(piece());
    Scene = scene;
}

void ShowWideClock() {
    ShowPiece(FourQuartersPiece);
    View.PxPerMs = wideScale;
}

// clang-format off
constexpr DirectionRec sixteenths[] = {
    {sixteenthsTopicStep, halvedEighthStep - 1, DrawNoteLengthScene},
    {halvedEighthStep, halvedEighthStep, [] { ShowPiece(FourQuartersPiece); View.PxPerMs = narrowScale; }},
    {widerScaleStep, sixteenthCountingStep - 1, Widen},
    {sixteenthCountingStep, sixteenthCountingStep, [] { View.PxPerMs = wideScale; }},
    {halvedEighthStep, rememberTopicStep - 1, [] { SetStage(); DrawTreeAndSymbols(); }},
    {weGetASixteenthStep, againIfOneOrMoreStep - 1, [] { DrawLoneSixteenths(1); }},
    {againIfOneOrMoreStep, twoBeamsStep - 1, [] { DrawLoneSixteenths(2); }},
    {weGetASixteenthStep, oopsTheNotesStep - 1, DrawLabel},
    {thatMeansWeHaveToEnlargeStep, inTheFollowingStep - 1, DrawScale},
    {forSixteenthStep, buildUpStep - 1, [] { PointAtNewSymbols(2); }},
    {beforeWeComeStep, countingSymbolsStep - 1, [] { for (const int x : {269, 411, 552, 695}) DrawDigitRing(x, 252); }},
    {countingSymbolsStep, buildUpStep - 1, [] { for (const int x : {303, 375}) DrawDigitRing(x, 252); }},
    {buildUpStep, inTheFollowingStep - 1, [] { PointAtNewSymbols(BuildUpStage()); }},
    {sixteenthsEndStep, sixteenthsEndStep, GoToNextTopic},
};
static_assert(WindowsWithin(sixteenths, sixteenthsTopicStep, rememberTopicStep - 1));

constexpr DirectionRec closing[] = {
    {rememberTopicStep, forExampleTheCuesStep - 1, DrawTreeAndSymbols},
    {forExampleTheCuesStep, forExampleTheCuesStep, [] { ShowPiece(TangoPiece, {.Lyrics = true}); }},
    {forExampleTheCuesStep, forOtherSituationsStep - 1, DrawNoteLengthScene},
    {forOtherSituationsStep, forOtherSituationsStep, ShowWideClock},
    {especiallyFastStep, especiallyFastStep, ShowWideClock},
    {insteadOfTheNumberStep, insteadOfTheNumberStep, ShowWideClock},
    {likeInTaFiTiStep, likeInTaFiTiStep, ShowWideClock},
    {forOtherSituationsStep, lastStep, DrawTreeAndSymbols},
    {rememberGoSlowlyStep, lastStep, [] { DrawSummaryPanel(remember); }},
    {lastStep, lastStep, CompleteLesson},
};
static_assert(WindowsWithin(closing, rememberTopicStep, lastStep));
// clang-format on

}  // namespace

void EnterSixteenths(ArrivalEnum arrival) {
    if (arrival != ArrivalEnum::byScript) ShowPiece(FarmSongPiece, {.Lyrics = true});
}

void DisplaySixteenths() { NarrateTopic(sixteenths, SixteenthsCues); }

void EnterClosing(ArrivalEnum) {
    ShowPiece(SixteenthsPiece);
    Stage = {.SixteenthPairs = 8, .Syllables = 8, .Shift = slidePx, .Symbols = true};
}

void DisplayClosing() { NarrateTopic(closing, RememberCues); }

}  // namespace sonavo
