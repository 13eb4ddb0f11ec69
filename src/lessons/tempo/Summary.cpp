/// The verdict on the bar lines, the accents that they imply, and the close of the lesson.

#include "lessons/narration/DemoScore.h"
#include "lessons/narration/Narrator.h"
#include "lessons/narration/Page.h"
#include "lessons/tempo/BarExercise.h"
#include "lessons/tempo/TempoPieces.h"
#include "lessons/tempo/TempoScore.h"
#include "lessons/tempo/TempoScript.h"
#include "lessons/tempo/TempoTopics.h"
#include "scoreview/Score.h"

namespace sonavo {
namespace {

constexpr int lastStep = 12175;

constexpr std::array firstBeats{0, 3, 6, 9, 12};
constexpr std::array measureXs{142, 360, 575, 790, 1006};
constexpr std::array measureLabelXs{235, 455, 665, 875};

constexpr PanelLineRec summaryLines[] = {
    {11657, "Summary"},     {11657, "- Beats per minute"}, {11703, "- Tempo markings"},
    {11746, "- Bar lines"}, {11779, "- measures"},         {11815, "- implied metric accents"},
};

CueTable CuesForVerdict() {
    if (TempoProgress.BarVerdict == BarVerdictEnum::right) return SummaryCues;
    return TempoProgress.BarVerdict == BarVerdictEnum::tooMany ? TooManyBarsCues : MissedBarsCues;
}

void FollowVerdict() {
    const bool right = TempoProgress.BarVerdict == BarVerdictEnum::right;
    if (right) ConfirmBars();
    if (Narration.ScriptStep != CuesForVerdict().front().LastStep) return;
    if (right) {
        JumpToStep(10259);
    } else {
        GoToTopic(topicSetTheBars);
    }
}

void DrawTwoSamples(bool firstAccented, bool secondAccented) {
    LoadPiece(FastQuartersSample());
    SetAccents(std::array{0, 3}, firstAccented);
    DrawSongScore(View, 0, 560, 560);
    LoadPiece(SlowEighthsSample());
    SetAccents(std::array{0, 6}, secondAccented);
    DrawSongScore(View, 600, 1200, 1200);
}

void ShowSolvedPiece() {
    LoadPiece(BarExercisePiece());
    SetBarLines(barExerciseSolution);
}

// clang-format off
constexpr DirectionRec directions[] = {
    {10036, 10073, [] { DrawWaitingBar(Narration.ScriptStep - 10036, 37); }},
    {10073, 10073, [] { JumpToStep(10079); }},
    {10119, 10258, FollowVerdict},
    {10036, 10258, DrawAnsweredBarExercise},

    {10259, 10259, [] { TempoView = {}; }},
    {10289, 10289, [] { SetAccents(firstBeats); }},
    {10511, 10511, [] { SetAccents(firstBeats, false); }},
    {10036, 10620, DrawTempoScene},
    {10621, 11311, [] { DrawTwoSamples(false, false); }},
    {11312, 11426, [] { DrawTwoSamples(true, false); }},
    {11427, 11594, [] { DrawTwoSamples(true, true); }},

    {11595, 11595, ShowSolvedPiece},
    {11703, 11703, [] { TempoView.Marking = markingAdagio; }},
    {11815, 11815, [] { LoadPiece(ThreeFourPiece()); SetAccents(firstBeats); }},
    {11835, 11883, [] { SetAccents(firstBeats, Narration.ScriptStep / 8 % 2 == 0); }},
    {11884, 11884, ShowSolvedPiece},
    {11595, lastStep, DrawTempoScene},
    {11657, lastStep, [] { DrawSummaryPanel(summaryLines); }},
    {11657, 11745, DrawTempoRing},
    {11746, 11778, [] { DrawNoteRing(282, 413); }},
    {11746, lastStep, [] { DrawMeasureArrows(measureXs, measureLabelXs); }},
    {11815, 11883, [] { DrawDigitRing(348, 534); }},
    {lastStep, lastStep, CompleteLesson},
};
// clang-format on

}  // namespace

void EnterSummary(ArrivalEnum arrival) {
    if (arrival == ArrivalEnum::byNextPage) FillInBarSolution();
    TempoProgress.BarVerdict = JudgeBars();
}

void DisplaySummary() {
    BeginPage("Tempo: " + std::string(LessonTopicName()), {.TitleX = 30});
    PerformDirections(directions);
    PlayCues(CuesForVerdict());
    EndPage();
}

}  // namespace sonavo
