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

constexpr int lastStep = tempoLastStep;

constexpr std::array firstBeats{0, 3, 6, 9, 12};
constexpr std::array measureXs{142, 360, 575, 790, 1006};
constexpr std::array measureLabelXs{235, 455, 665, 875};

constexpr PanelLineRec summaryLines[] = {
    {beatsPerMinuteStep, "Summary"},
    {beatsPerMinuteStep, "- Beats per minute"},
    {tempoMarkingsStep, "- Tempo markings"},
    {barLinesStep, "- Bar lines"},
    {measuresStep, "- measures"},
    {andImpliedMetricStep, "- implied metric accents"},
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
        JumpToStep(firstBeatOfAMeasureStep);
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
    {summaryTopicStep, summaryTopicStep + 37, [] { DrawWaitingBar(Narration.ScriptStep - summaryTopicStep, 37); }},
    {summaryTopicStep + 37, summaryTopicStep + 37, [] { JumpToStep(summaryTopicStep + 43); }},
    {tooManyBarLinesStep, firstBeatOfAMeasureStep - 1, FollowVerdict},
    {summaryTopicStep, firstBeatOfAMeasureStep - 1, DrawAnsweredBarExercise},

    {firstBeatOfAMeasureStep, firstBeatOfAMeasureStep, [] { TempoView = {}; }},
    {firstBeatOfAMeasureStep + 30, firstBeatOfAMeasureStep + 30, [] { SetAccents(firstBeats); }},
    {itIsImpliedStep + 10, itIsImpliedStep + 10, [] { SetAccents(firstBeats, false); }},
    {summaryTopicStep, inTheseTwoSamplesStep - 1, DrawTempoScene},
    {inTheseTwoSamplesStep, inTheFirstSampleStep - 1, [] { DrawTwoSamples(false, false); }},
    {inTheFirstSampleStep, whereasInTheSecondStep - 1, [] { DrawTwoSamples(true, false); }},
    {whereasInTheSecondStep, afterHavingLearntStep - 1, [] { DrawTwoSamples(true, true); }},

    {afterHavingLearntStep, afterHavingLearntStep, ShowSolvedPiece},
    {tempoMarkingsStep, tempoMarkingsStep, [] { TempoView.Marking = markingAdagio; }},
    {andImpliedMetricStep, andImpliedMetricStep, [] { LoadPiece(ThreeFourPiece()); SetAccents(firstBeats); }},
    {andImpliedMetricStep + 20, weContinueInTheNextStep - 1, [] { SetAccents(firstBeats, Narration.ScriptStep / 8 % 2 == 0); }},
    {weContinueInTheNextStep, weContinueInTheNextStep, ShowSolvedPiece},
    {afterHavingLearntStep, lastStep, DrawTempoScene},
    {beatsPerMinuteStep, lastStep, [] { DrawSummaryPanel(summaryLines); }},
    {beatsPerMinuteStep, barLinesStep - 1, DrawTempoRing},
    {barLinesStep, measuresStep - 1, [] { DrawNoteRing(282, 413); }},
    {barLinesStep, lastStep, [] { DrawMeasureArrows(measureXs, measureLabelXs); }},
    {andImpliedMetricStep, weContinueInTheNextStep - 1, [] { DrawDigitRing(348, 534); }},
    {lastStep, lastStep, CompleteLesson},
};
static_assert(WindowsWithin(directions, summaryTopicStep, lastStep));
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
