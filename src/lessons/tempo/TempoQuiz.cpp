#include "lessons/tempo/TempoQuiz.h"

#include "base/Random.h"
#include "frame/ScreenDriver.h"
#include "lessons/narration/Narrator.h"
#include "lessons/narration/Page.h"
#include "lessons/tempo/TempoPieces.h"
#include "lessons/tempo/TempoScore.h"
#include "lessons/tempo/TempoScript.h"
#include "lessons/tempo/TempoTopics.h"
#include "scoreview/Guides.h"

namespace sonavo {
namespace {

constexpr std::string_view quizTitle = "Exercise: TempoMarking";
constexpr std::string_view quizMessage = "Listen for the tempo";

constexpr LabelRec labels[] = {
    {"Play:", 131, 224},
    {"Play with:", 316, 224},
    {"Show:", 131, 204},
};

void Replay() { GoToTopic(topicQuiz); }

void ChooseClicks(WidgetRec& otherKind) {
    otherKind.SetTicked(false);
    Replay();
}

extern WidgetRec BeatClicksBox;
WidgetRec RefrainButton =
    Button("Refrain", {185, 310, 220, 238}, Replay, ClickTo("rehear the Refrain", "rehear Refrain"));
WidgetRec RhythmClicksBox = CheckBox(
    "Rhythm Clicks", {415, 540, 220, 238}, false, [] { ChooseClicks(BeatClicksBox); },
    ClickTo("hear Rhythm clicks", "hear rhythm clicks"));
WidgetRec BeatClicksBox = CheckBox(
    "Beat Clicks", {545, 670, 220, 238}, false, [] { ChooseClicks(RhythmClicksBox); }, ClickTo("hear beat clicks"));
WidgetRec NotesBox = CheckBox("Notes", {185, 310, 200, 218}, false, Replay, ClickTo("see the notes on the staff"));
WidgetRec CountOffBox = CheckBox("Count Off", {315, 440, 200, 218}, false, Replay, ClickTo("have a count off"));
WidgetRec NowBarBox = CheckBox("Now Bar", {445, 570, 200, 218}, false, Replay,
                               ClickTo("see the actual time progression", "see the actual time progress"));
WidgetRec WalkingDistanceBox =
    CheckBox("Walking Distance", {575, 725, 200, 218}, false, Replay, ClickTo("see the walking distance"));

const std::array optionBoxes{&RhythmClicksBox, &BeatClicksBox, &NotesBox,
                             &CountOffBox,     &NowBarBox,     &WalkingDistanceBox};

void Answer(int marking) {
    TempoProgress.TempoQuizAnswer = marking;
    GoToTopic(topicBarsAndMeasures);
}

std::vector<WidgetRec> MakeTempoButtons() {
    std::vector<WidgetRec> buttons;
    for (int marking = 0; marking < std::ssize(tempoMarkings); ++marking) {
        const std::string name(tempoMarkings[marking].Name);
        const std::string purpose = " if you think the tempo is " + name;
        buttons.push_back(Button(name, Rect::At(140 + 100 * marking, 140, 90, 18), [marking] { Answer(marking); },
                                 {"Click" + purpose, "Release Button" + purpose}));
    }
    return buttons;
}

std::vector<WidgetRec> TempoButtons = MakeTempoButtons();

std::vector<WidgetRec*> QuizWidgets() {
    std::vector<WidgetRec*> widgets = AddressesOf(TempoButtons);
    widgets.push_back(&RefrainButton);
    widgets.insert(widgets.end(), optionBoxes.begin(), optionBoxes.end());
    return widgets;
}

void DrawQuizLabels() {
    DrawLabels(labels);
    SetColor(exerciseBlue);
    DrawOutline({135, 855, 135, 190}, outlineDepth);
    DrawText("Click the appropriate Tempo indication", 140, 168);
}

void ChooseNewQuestion() {
    TempoProgress.TempoQuizPiece = RandomInt(static_cast<int>(tempoMarkings.size()));
    for (WidgetRec* box : optionBoxes) box->SetTicked(false);
}

/// The boxes alone say what is shown and heard, whatever other topics have done to the options meanwhile.
void LoadQuizPiece() {
    LoadRefrain(TempoProgress.TempoQuizPiece);
    Options.ShowCatFigure = false;
    Options.BlindExercise = !NotesBox.Ticked();
    if (RhythmClicksBox.Ticked()) Options.BeatClicks = ClickEnum::rhythmClick;
    if (BeatClicksBox.Ticked()) Options.BeatClicks = ClickEnum::beatClicks;
    TempoView = {.TempoHidden = true, .NowBar = NowBarBox.Ticked(), .WalkingDistance = WalkingDistanceBox.Ticked()};
}

void MarkAnswer(WidgetKindEnum kind) {
    for (WidgetRec& button : TempoButtons) button.Kind = widgetButton;
    if (TempoProgress.TempoQuizAnswer) TempoButtons[*TempoProgress.TempoQuizAnswer].Kind = kind;
}

// clang-format off
constexpr DirectionRec readyForQuiz[] = {
    {readyForQuizTopicStep, readyForQuizTopicStep + 22, [] { DrawWaitingBar(Narration.ScriptStep - readyForQuizTopicStep, 22); }},
    {readyForQuizTopicStep + 22, readyForQuizTopicStep + 22, [] { JumpToStep(readyForTheTempoStep); }},
    {readyForQuizTopicStep, readyForQuizEndStep, DrawTempoScene},
    {readyForQuizEndStep, readyForQuizEndStep, GoToNextTopic},
};
static_assert(WindowsWithin(readyForQuiz, readyForQuizTopicStep, readyForQuizEndStep));
// clang-format on

}  // namespace

/// The only way into the quiz from the front leads through this topic.
void EnterReadyForQuiz(ArrivalEnum) {
    LoadRefrain(markingPresto);
    TempoView = {.Marking = markingPresto};
    ChooseNewQuestion();
}

void DisplayReadyForQuiz() { NarrateTopic(readyForQuiz, ReadyForQuizCues); }

void EnterTempoQuiz(ArrivalEnum) {
    TempoProgress.TempoQuizAnswer.reset();
    MarkAnswer(widgetButton);
    LoadQuizPiece();
    SetTopicWidgets(QuizWidgets());

    DemonstrationRec demonstration =
        TempoDemonstration({std::string(quizTitle), std::string(quizMessage), iconChoose, DrawQuizLabels});
    demonstration.WithCountOff = CountOffBox.Ticked();
    demonstration.OnEnd = nullptr;
    StartDemonstration(demonstration);
}

/// The refrain is over, and the answer still to come.
void DisplayTempoQuiz() {
    BeginPage(quizTitle, indentedHeading);
    DrawPlayedTempoScene();
    DrawCountCurve(View);
    DrawQuizLabels();
    EndPage(iconListen, quizMessage, NavigationEnum::buttonsOnly);
}

void BeginQuizResult(ArrivalEnum arrival) {
    if (arrival == ArrivalEnum::byNextPage) TempoProgress.TempoQuizAnswer = TempoProgress.TempoQuizPiece;
    if (arrival == ArrivalEnum::byPreviousPage) LoadQuizPiece();
    MarkAnswer(widgetYellowBox);
}

bool QuizIsSolved() { return TempoProgress.TempoQuizAnswer == TempoProgress.TempoQuizPiece; }

void RevealQuizSolution() {
    MarkAnswer(widgetGreenBox);
    Options.BlindExercise = false;
    TempoView.TempoHidden = false;
    TempoView.Marking = TempoProgress.TempoQuizPiece;
}

void DrawAnsweredQuiz() {
    DrawQuizLabels();
    for (const WidgetRec* widget : QuizWidgets()) DrawWidget(*widget);
}

}  // namespace sonavo
