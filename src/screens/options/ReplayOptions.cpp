#include "base/FatalStop.h"
#include "content/ExportFile.h"
#include "content/LessonLoader.h"
#include "content/StandardOptions.h"
#include "engine/Preparation.h"
#include "screens/lesson/LessonScreens.h"
#include "screens/options/OptionScreens.h"
#include "screens/options/OptionsPage.h"
#include "screens/options/TakeExport.h"

namespace sonavo {
namespace {

constexpr int boxBottom = 233;

/// Only a run of a lesson leads here, so anything else is a fault of the program.
constexpr int stopNoLessonToReplay = 9001;

constexpr LabelRec labels[] = {
    {"You may listen to your exercise as many times", 30, 568},
    {"as you wish. By changing the sensitivity", 30, 546},
    {"option, you can see the score at that setting.", 30, 524},
    {"Replay Exercise ......", 470, 160},
    {"Exit Replay ..........", 470, 138},
    {"Recording ............", 470, 116},
};

/// As the screen builds them on each visit.
struct ButtonsRec {
    WidgetRec Replay = DefaultButton("Replay", {668, 731, 156, 174}, LeadTo(screenReplay),
                                     ClickTo("start the exercice with the selected options"));
    WidgetRec ChangeLesson = DefaultButton("ChangeLesson", {668, 788, 134, 152}, LeadTo(screenLessonSelection),
                                           ClickTo("return to the lessons choice menu"));
    WidgetRec RepeatLesson =
        Button("RepeatLesson", {803, 923, 134, 152}, StartCurrentLesson, ClickTo("repeat the lesson", "repeat lesson"));
    WidgetRec Export = Button(
        "Export", {668, 788, 112, 130}, [] { ExportTakeWav(GetExportFilePath()); },
        ClickTo("export the recording of this exercise"));
};

ButtonsRec Buttons;

const FormRec Form{
    .Widgets = {&Buttons.Replay, &Buttons.ChangeLesson, &Buttons.RepeatLesson, &Buttons.Export},
    .StrayKey = {"Click \"Go\" or hit <Return>", "to start replay", "or \"Quit\" to select new lesson"},
    .StrayReturn = {"Click \"Go\" to start replay", "or \"Quit\" to select new lesson"},
    .OnEditCancelled = [] { SetAlertLines({}, "Click \"Replay\" to start the replay", "with the selected options"); },
};

/// The standard options, but for those that shaped the take.
void ResetOptionsForReplay() {
    if (CurrentLesson < 1 || CurrentLesson > lastLesson) FatalStop(0, stopNoLessonToReplay);
    LessonOptionsRec options = LessonOptionTable[CurrentLesson];
    options.AssistanceClick = Options.AssistanceClick;
    options.WaitTillHit = Options.WaitTillHit;
    options.Tempo = Options.Tempo;
    options.Transpose = Options.Transpose;
    if (!IsFavoriteLesson(CurrentLesson)) options.CountOff = CountOffEnum::noCountOff;
    options.SongPartVoice = VoiceEnum::mute;
    options.PlayGuitarChords = false;
    options.BeatClicks = ClickEnum::noClicks;
    options.PlayAccompaniment = false;
    Options = options;
    ApplyPitchSensitivity();
}

}  // namespace

void EnterReplayOptions() {
    const bool replayFromScore = Visit.PreviousScreen == screenScoreOverview;
    if (replayFromScore) ResetOptionsForReplay();
    Buttons = {};
    OpenOptionsPage(OptionsForEnum::replay, Form);
    if (!replayFromScore) KeyboardFocus.FocusedWidget = &Buttons.ChangeLesson;
    if (replayFromScore && !LessonRoute.ShowExerciseOptions) CurrentScreen = screenReplay;
}

void DisplayReplayOptions() {
    if (!ServeOptionsPage()) return;
    BeginFrame();
    DrawLabels(labels);
    DrawTitledBox("Replay Overview:", {25, 452, 515, 588});
    DrawTitledBox("Replay Options:", {25, 452, boxBottom, 478});
    DrawOptionsPage(boxBottom);
    DrawMessageBar(iconChoose, "Choose the options with which you want to replay the exercise");
    EndFrame();
}

}  // namespace sonavo
