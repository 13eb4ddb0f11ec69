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
constexpr DirectionRec directions[] = {
    {7311, 7314, [] { DrawWaitingBar(Narration.ScriptStep - 7311, 3); }},
    {7314, 7314, [] { JumpToStep(7349); }},
    {7389, 7389, [] { if (QuizIsSolved()) RevealQuizSolution(); }},
    {7428, 7428, [] { if (!QuizIsSolved()) GoToTopic(topicQuiz); }},
    {7311, 7562, DrawAnsweredQuiz},

    {7563, 7563, ShowNotesWithoutBars},
    {7831, 7831, [] { AccentFirstBeats(1); }},
    {8018, 8018, [] { AccentFirstBeats(2); }},
    {8134, 8134, [] { AccentFirstBeats(4); }},
    {8641, 8641, ReplaceAccentsByBars},
    {9351, 9351, [] { LoadPiece(MoreNotesPiece()); }},
    {9401, 9401, [] { LoadPiece(FewerNotesPiece()); }},
    {9842, 9842, GoToNextTopic},

    {8750, 8812, DrawMeasureBands},
    {7311, 9842, DrawTempoScene},
    {7831, 7907, [] { DrawNoteRing(90, 428); }},
    {7908, 8017, [] { DrawDigitRing(84, 502); }},
    {8018, 8133, [] { DrawNoteRing(90, 428); DrawNoteRing(378, 428); }},
    {8134, 8312, [] { DrawSpanArrows(std::span(accentXs).first(2), 490); }},
    {8313, 8640, [] { DrawSpanArrows(accentXs, 490); }},
    {8641, 8729, [] { DrawNoteRing(352, 413); }},
    {8661, 8729, DrawBarLineRings},
    {8750, 8812, DrawMeasures},
    {8813, 8931, [] { DrawMeasuresAroundBalloon(); DrawDigitRing(84, 502); }},
    {8932, 9014, [] { DrawMeasures(); DrawDigitRing(408, 249); }},
};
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
