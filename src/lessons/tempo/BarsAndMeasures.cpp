/// The result of the quiz, and how accents lead to bar lines and measures.

#include "frame/Text.h"
#include "lessons/narration/DemoScore.h"
#include "lessons/narration/Narrator.h"
#include "lessons/narration/Page.h"
#include "lessons/tempo/TempoPieces.h"
#include "lessons/tempo/TempoQuiz.h"
#include "lessons/tempo/TempoScore.h"
#include "lessons/tempo/TempoScript.h"
#include "lessons/tempo/TempoTopics.h"
#include "scoreview/Marks.h"

namespace sonavo {
namespace {

constexpr std::array firstBeats{0, 4, 8, 12};
constexpr std::array barLines{4, 8, 12};

// Left edges on the screen.
constexpr std::array accentXs{167, 455, 740, 1025};
constexpr std::array measureXs{142, 430, 715, 1000};
constexpr std::array measureLabelXs{270, 560, 840};

void ShowNotesWithoutBars() {
    LoadPiece(QuarterNotesPiece(60));
    SetBarLines(barLines, false);
    TempoView = {};
}

void AccentFirstBeats(size_t count) { SetAccents(std::span(firstBeats).first(count)); }

void ReplaceAccentsByBars() {
    SetAccents(firstBeats, false);
    SetBarLines(barLines);
}

void DrawBarLineRings() {
    for (const int x : {640, 924}) DrawNoteRing(x, 413);
    for (const int x : {352, 640, 924}) DrawNoteRing(x, 293);
}

void DrawMeasureBands() {
    constexpr int edges[] = {142, 432, 717, 1003, 1285};
    constexpr double behindStaves = 13;
    constexpr Color paleGreen{0.62, 0.9, 0.62};
    for (int band = 0; band + 1 < std::ssize(edges); ++band) {
        SetColor(band % 2 == 0 ? white : paleGreen);
        FillRect({edges[band], edges[band + 1], 340, 580}, behindStaves);
    }
}

void DrawMeasures() { DrawMeasureArrows(measureXs, measureLabelXs); }

/// The balloon lies over the middle of the first measure.
void DrawMeasuresAroundBalloon() {
    DrawArrow(ArrowColorEnum::red, 155, 310, measureXs[0], 310, 2);
    DrawArrow(ArrowColorEnum::red, 357, 310, measureXs[1], 310, 2);
    DrawMeasureArrows(std::span(measureXs).subspan(1), std::span(measureLabelXs).subspan(1));
}

// clang-format off
// The step at which the measures appear, while Purrin says "into measures".
constexpr int measuresShownStep = intoMeasuresStep + 20;

constexpr DirectionRec directions[] = {
    {dingDongStep, dingDongStep + 3, [] { DrawWaitingBar(Narration.ScriptStep - dingDongStep, 3); }},
    {dingDongStep + 3, dingDongStep + 3, [] { JumpToStep(dingDongStep + 38); }},
    {tryAgainOrGoodStep, tryAgainOrGoodStep, [] { if (QuizIsSolved()) RevealQuizSolution(); }},
    {itIsNotEasyToDetermineStep - 1, itIsNotEasyToDetermineStep - 1, [] { if (!QuizIsSolved()) GoToTopic(topicQuiz); }},
    {dingDongStep, itIsEvenDifficultStep - 1, DrawAnsweredQuiz},

    {itIsEvenDifficultStep, itIsEvenDifficultStep, ShowNotesWithoutBars},
    {theFirstBeatIsStep, theFirstBeatIsStep, [] { AccentFirstBeats(1); }},
    {weHaveToRestartStep, weHaveToRestartStep, [] { AccentFirstBeats(2); }},
    {sinceTheTimeStep, sinceTheTimeStep, [] { AccentFirstBeats(4); }},
    {theFlowOfTheNotesStep, theFlowOfTheNotesStep, ReplaceAccentsByBars},
    {thereCouldBeMoreStep, thereCouldBeMoreStep, [] { LoadPiece(MoreNotesPiece()); }},
    {orFewerNotesStep, orFewerNotesStep, [] { LoadPiece(FewerNotesPiece()); }},
    {barsAndMeasuresEndStep, barsAndMeasuresEndStep, GoToNextTopic},

    {measuresShownStep, hereTheUpperStep - 1, DrawMeasureBands},
    {dingDongStep, barsAndMeasuresEndStep, DrawTempoScene},
    {theFirstBeatIsStep, thenTheTopNumberStep - 1, [] { DrawNoteRing(90, 428); }},
    {thenTheTopNumberStep, weHaveToRestartStep - 1, [] { DrawDigitRing(84, 502); }},
    {weHaveToRestartStep, sinceTheTimeStep - 1, [] { DrawNoteRing(90, 428); DrawNoteRing(378, 428); }},
    {sinceTheTimeStep, thisBroaderViewStep - 1, [] { DrawSpanArrows(std::span(accentXs).first(2), 490); }},
    {thisBroaderViewStep, theFlowOfTheNotesStep - 1, [] { DrawSpanArrows(accentXs, 490); }},
    {theFlowOfTheNotesStep, intoMeasuresStep - 1, [] { DrawNoteRing(352, 413); }},
    {theFlowOfTheNotesStep + 20, intoMeasuresStep - 1, DrawBarLineRings},
    {measuresShownStep, hereTheUpperStep - 1, DrawMeasures},
    {hereTheUpperStep, beforeWeRestartStep - 1, [] { DrawMeasuresAroundBalloon(); DrawDigitRing(84, 502); }},
    {beforeWeRestartStep, inThisWayAfterStep - 1, [] { DrawMeasures(); DrawDigitRing(408, 249); }},
};
static_assert(WindowsWithin(directions, dingDongStep, barsAndMeasuresEndStep));
// clang-format on

}  // namespace

void EnterBarsAndMeasures(ArrivalEnum arrival) { BeginQuizResult(arrival); }

void DisplayBarsAndMeasures() {
    BeginPage(IntroductionTitle(), indentedHeading);
    PerformDirections(directions);
    PlayCues(QuizIsSolved() ? BarsAndMeasuresCues : WrongAnswerCues);
    EndPage();
}

}  // namespace sonavo
