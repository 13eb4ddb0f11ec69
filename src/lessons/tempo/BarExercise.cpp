#include "lessons/tempo/BarExercise.h"

#include <algorithm>

#include "engine/Song.h"
#include "frame/ScreenDriver.h"
#include "lessons/narration/Page.h"
#include "lessons/tempo/TempoPieces.h"
#include "lessons/tempo/TempoScore.h"
#include "lessons/tempo/TempoTopics.h"

namespace sonavo {
namespace {

/// There is a button before every note but the first.
constexpr int lastNote = 13;

constexpr LabelRec instructions[] = {
    {"Click all the boxes, where a bar line has to be placed", 208, 295},
    {"When finished, click ", 208, 275},
};

std::array<WidgetRec, lastNote> BarButtons;
WidgetRec EvaluateButton = Button("Evaluate", {420, 500, 272, 290}, GoToNextTopic, ClickTo("evaluate your settings"));

WidgetRec& ButtonBefore(int note) { return BarButtons[note - 1]; }

bool HasBarLine(int note) { return Tables.Notes[note].BarLine != barNone; }

void SetBarLine(int note, bool present) {
    Tables.Notes[note].BarLine = present ? barSingle : barNone;
    ButtonBefore(note).Kind = present ? widgetYellowBox : widgetButton;
}

void ClearExercise() {
    LoadPiece(BarExercisePiece());
    TempoView = {.Counting = false};
    for (int note = 1; note <= lastNote; ++note) {
        ButtonBefore(note) = Button(
            " ", Rect::At(137 + 71 * note, 320, 18, 18), [note] { SetBarLine(note, !HasBarLine(note)); },
            ClickTo("set or clear bar"));
    }
}

std::vector<WidgetRec*> ExerciseWidgets() {
    std::vector<WidgetRec*> widgets = AddressesOf(BarButtons);
    widgets.push_back(&EvaluateButton);
    return widgets;
}

void DrawInstructions() {
    DrawLabels(instructions, exerciseBlue);
    DrawOutline({203, 1095, 270, 343}, outlineDepth);
}

}  // namespace

void EnterSetTheBars(ArrivalEnum) {
    ClearExercise();
    SetTopicWidgets(ExerciseWidgets());
}

void DisplaySetTheBars() {
    BeginPage("Exercise: " + std::string(LessonTopicName()), indentedHeading);
    DrawTempoScene();
    DrawInstructions();
    EndPage(iconChoose, "Set the bar lines");
}

void FillInBarSolution() {
    ClearExercise();
    for (const int note : barExerciseSolution) SetBarLine(note, true);
}

BarVerdictEnum JudgeBars() {
    int count = 0;
    for (int note = 1; note <= lastNote; ++note) count += HasBarLine(note);
    if (count > std::ssize(barExerciseSolution)) return BarVerdictEnum::tooMany;
    return std::ranges::all_of(barExerciseSolution, HasBarLine) ? BarVerdictEnum::right : BarVerdictEnum::missed;
}

void ConfirmBars() {
    for (const int note : barExerciseSolution) ButtonBefore(note).Kind = widgetGreenBox;
}

void DrawAnsweredBarExercise() {
    DrawInstructions();
    for (const WidgetRec* widget : ExerciseWidgets()) DrawWidget(*widget);
}

}  // namespace sonavo
