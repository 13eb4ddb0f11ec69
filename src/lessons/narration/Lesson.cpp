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

/// Entering it ends the lesson.
int ClosingTopic() { return static_cast<int>(Narration.Lesson->Topics.size()) + 1; }

void TurnPage(int topics, ArrivalEnum arrival) {
    if (!Narration.Loading) Narration.TopicChange = {std::max(1, Narration.LessonTopic + topics), arrival};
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
    if (Narration.Loading) return true;
    constexpr Key specialKeys[] = {Key::left, Key::right, Key::up, Key::down, Key::other};
    if (Narration.Lesson->SpecialKeysAlert && std::ranges::count(specialKeys, key) > 0) ShowAlert(Form.StrayKey);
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
    Narration.LessonTopic = change.Topic;
    const TopicRec& topic = Narration.Lesson->Topics[Narration.LessonTopic - 1];
    Narration.ScriptStep = topic.StartStep;
    Narration.NextStep = repeatFirstStep ? std::optional(Narration.ScriptStep) : std::nullopt;
    if (topic.Enter) topic.Enter(change.Arrival);
}

/// Whether the tick was a script step.
bool RunTick() {
    // Return turns the page whatever has been clicked or dismissed.
    KeyboardFocus.FocusedWidget = Narration.Loading ? nullptr : &NextPageButton;
    if (ServeOneAction(Form)) return false;
    if (Narration.Loading) {
        Narration.Loading = !StepLoader();
        if (!Narration.Loading) GoToTopic(1);
        return false;
    }
    if (DemonstrationRunning()) {
        StepDemonstration();
        return false;
    }
    Narration.Lesson->Topics[Narration.LessonTopic - 1].Display();
    Narration.ScriptStep = std::exchange(Narration.NextStep, std::nullopt).value_or(Narration.ScriptStep + 1);
    return true;
}

}  // namespace

void EnterNarratedLesson(const NarratedLessonRec& lesson) {
    Narration = {.Lesson = &lesson, .Loading = true};
    Form = {.StrayKey = {"Click \"Next\" to go forward", "or click \"Quit\" to return"}, .OnKey = ServeKey};
    Interrupt();
    BeginLoader(lesson);
}

void ResetNarration() {
    Narration = {};
    AbandonDemonstration();
    ResetVoice();
    ResetPictures();
}

void DisplayNarratedLesson() {
    const bool scriptStep = RunTick();
    if (const auto change = std::exchange(Narration.TopicChange, std::nullopt)) ChangeTopic(*change, !scriptStep);
}

const NarratedLessonRec& CurrentNarratedLesson() { return *Narration.Lesson; }

std::string_view LessonTopicName() { return Narration.Lesson->Topics[Narration.LessonTopic - 1].Name; }

void JumpToStep(int step) { Narration.NextStep = step; }

void GoToTopic(int topic) { Narration.TopicChange = {topic, ArrivalEnum::byScript}; }

void GoToNextTopic() { GoToTopic(Narration.LessonTopic + 1); }

void CompleteLesson() {
    SetUserBookmarkLesson(CurrentUser.CurrentUserId, Narration.Lesson->NextLesson);
    GoToTopic(ClosingTopic());
}

void SetTopicWidgets(const std::vector<WidgetRec*>& widgets) {
    Form.Widgets = {&PreviousPageButton, &NextPageButton, &QuitButton};
    Form.Widgets.insert(Form.Widgets.end(), widgets.begin(), widgets.end());
}

void DrawLessonWidgets() { DrawForm(Form); }

}  // namespace sonavo
