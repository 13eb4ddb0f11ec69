#include "lessons/narration/Lesson.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/Run.h"
#include "frame/FrameClock.h"
#include "frame/ScreenDriver.h"
#include "frame/Sound.h"
#include "lessons/narration/Demonstration.h"
#include "lessons/narration/Loader.h"
#include "lessons/narration/Voice.h"
#include "users/Users.h"

namespace sonavo {
namespace {

struct TopicChangeRec {
    int Topic;
    ArrivalEnum Arrival;
};

/// Put back whenever a lesson is entered.
struct LessonStateRec {
    const NarratedLessonRec* Lesson = nullptr;
    bool Loading = false;
    std::optional<int> NextStep;
    std::optional<TopicChangeRec> TopicChange;
};

LessonStateRec LessonState;

/// Entering it ends the lesson.
int ClosingTopic() { return static_cast<int>(LessonState.Lesson->Topics.size()) + 1; }

void TurnPage(int topics, ArrivalEnum arrival) {
    if (!LessonState.Loading) LessonState.TopicChange = {std::max(1, LessonTopic + topics), arrival};
}

WidgetRec PreviousPageButton = Button(
    "PreviousPage", {810, 930, 50, 68}, [] { TurnPage(-1, ArrivalEnum::byPreviousPage); },
    ClickTo("repeat previous practice session"));
WidgetRec NextPageButton = DefaultButton(
    "NextPage", {935, 1055, 50, 68}, [] { TurnPage(1, ArrivalEnum::byNextPage); },
    ClickTo("leave current practice session and continue"));
WidgetRec QuitButton = Button(
    "Quit", {810, 859, 28, 46}, [] { GoToTopic(ClosingTopic()); }, ClickTo("return to the lessons choice menu"));

FormRec Form;

bool ServeKey(Key key) {
    if (LessonState.Loading) return true;
    constexpr Key specialKeys[] = {Key::left, Key::right, Key::up, Key::down, Key::other};
    if (LessonState.Lesson->SpecialKeysAlert && std::ranges::count(specialKeys, key) > 0) ShowAlert(Form.StrayKey);
    return false;
}

void Interrupt() {
    AbandonDemonstration();
    AbandonPictureLoading();
    StopRun();
    StopVoice();
    for (const SoundSource source : SoundSources) StopSource(source);
    RestartTickGrid();
    SetTopicWidgets({});
}

void EndLesson() {
    ReleaseAllPictures();
    ReleaseClips();
    CurrentScreen = screenLessonSelection;
}

void ChangeTopic(TopicChangeRec change, bool repeatFirstStep) {
    Interrupt();
    if (change.Topic >= ClosingTopic()) return EndLesson();
    LessonTopic = change.Topic;
    const TopicRec& topic = LessonState.Lesson->Topics[LessonTopic - 1];
    ScriptStep = topic.StartStep;
    LessonState.NextStep = repeatFirstStep ? std::optional(ScriptStep) : std::nullopt;
    if (topic.Enter) topic.Enter(change.Arrival);
}

/// Whether the tick was a script step.
bool RunTick() {
    // Return turns the page whatever has been clicked or dismissed.
    KeyboardFocus.FocusedWidget = LessonState.Loading ? nullptr : &NextPageButton;
    if (ServeOneAction(Form)) return false;
    if (LessonState.Loading) {
        LessonState.Loading = !StepLoader();
        if (!LessonState.Loading) GoToTopic(1);
        return false;
    }
    if (DemonstrationRunning()) {
        StepDemonstration();
        return false;
    }
    LessonState.Lesson->Topics[LessonTopic - 1].Display();
    ScriptStep = std::exchange(LessonState.NextStep, std::nullopt).value_or(ScriptStep + 1);
    return true;
}

}  // namespace

void EnterNarratedLesson(const NarratedLessonRec& lesson) {
    LessonState = {.Lesson = &lesson, .Loading = true};
    LessonTopic = 1;
    ScriptStep = 0;
    Form = {.StrayKey = {"Click \"Next\" to go forward", "or click \"Quit\" to return"}, .OnKey = ServeKey};
    Interrupt();
    BeginLoader(lesson);
}

void DisplayNarratedLesson() {
    const bool scriptStep = RunTick();
    if (const auto change = std::exchange(LessonState.TopicChange, std::nullopt)) ChangeTopic(*change, !scriptStep);
}

const NarratedLessonRec& CurrentNarratedLesson() { return *LessonState.Lesson; }

std::string_view LessonTopicName() { return LessonState.Lesson->Topics[LessonTopic - 1].Name; }

void JumpToStep(int step) { LessonState.NextStep = step; }

void GoToTopic(int topic) { LessonState.TopicChange = {topic, ArrivalEnum::byScript}; }

void GoToNextTopic() { GoToTopic(LessonTopic + 1); }

void CompleteLesson() {
    SetUserBookmarkLesson(CurrentUserId, LessonState.Lesson->NextLesson);
    GoToTopic(ClosingTopic());
}

void SetTopicWidgets(const std::vector<WidgetRec*>& widgets) {
    Form.Widgets = {&PreviousPageButton, &NextPageButton, &QuitButton};
    Form.Widgets.insert(Form.Widgets.end(), widgets.begin(), widgets.end());
}

void DrawLessonWidgets() { DrawForm(Form); }

}  // namespace sonavo
