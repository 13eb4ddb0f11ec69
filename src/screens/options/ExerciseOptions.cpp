#include "content/Accompaniment.h"
#include "content/AccompanimentSource.h"
#include "content/LessonLoader.h"
#include "content/StandardOptions.h"
#include "engine/Song.h"
#include "scoreview/Figures.h"
#include "screens/options/OptionScreens.h"
#include "screens/options/OptionsPage.h"

namespace sonavo {
namespace {

constexpr int boxBottom = 211;
/// In the sound options, under the accompaniment, while a new tempo or transposition is rendered.
constexpr Rect renderingBar{470, 923, 222, 234};

constexpr LabelRec labels[] = {
    {"Listen to Exercise ............. ", 30, 568}, {"Display Info ................... ", 30, 546},
    {"Start Exercise ................ ", 470, 160}, {"Quit the program............... ", 470, 138},
    {"Change Lesson ................. ", 470, 116},
};

/// The run and the sample play the accompaniment, so a new tempo's or transposition's rendering is finished first.
auto WithAccompaniment(ScreenEnum screen) {
    return [screen] {
        if (FinishLoadingAccompaniment()) CurrentScreen = screen;
    };
}

/// As the screen builds them on each visit.
struct ButtonsRec {
    WidgetRec Go = DefaultButton("Go", {750, 813, 160, 178}, WithAccompaniment(screenExercise),
                                 ClickTo("start the exercice with the selected options"));
    WidgetRec Listen = Button("Listen", {330, 395, 568, 586}, WithAccompaniment(screenLessonSample),
                              ClickTo("listen to a sample of the exercise"));
    WidgetRec Info = Button("Info", {330, 395, 546, 564}, LeadTo(screenExerciseInfo),
                            ClickTo("display Information about the song/exercise"));
    WidgetRec Exit = Button("Exit", {750, 813, 138, 156}, Quit, ClickTo("exit the program"));
    WidgetRec ChangeLesson = Button("ChangeLesson", {750, 870, 116, 134}, LeadTo(screenLessonSelection),
                                    ClickTo("return to the select lesson menu"));
};

ButtonsRec Buttons;

const FormRec Form{
    .Widgets = {&Buttons.Go, &Buttons.Listen, &Buttons.Info, &Buttons.Exit, &Buttons.ChangeLesson},
    .StrayKey = {"Click \"Go\" or hit <Return>", "to start exercise", "or \"Quit\" to return"},
    .StrayReturn = {"Click \"Go\"", "to start exercise", "or \"Quit\" to return"},
    .OnEditCancelled = [] { SetAlertLines({}, "Click \"Go\" to start the lesson", "with the selected options"); },
};

/// An earlier visit may have left its tempo, transposition or bands in the song and the accompaniment, which must not
/// outlast the options that say so. False when the lesson could not be loaded again.
bool RestoreStandardLesson() {
    const LessonOptionsRec& standard = LessonOptionTable[CurrentLesson];
    const bool songWasChanged = Options.Tempo != Tables.LoadedTempo || Options.Transpose != standard.Transpose ||
                                Options.PitchSensitivitySetting != standard.PitchSensitivitySetting;
    ApplyStandardOptions(CurrentLesson);
    if (!songWasChanged) return true;
    LoadLesson();
    if (CurrentScreen == screenLessonSelection) return false;
    CurrentScreen = screenExerciseOptions;
    return true;
}

}  // namespace

void EnterExerciseOptions() {
    if (!RestoreStandardLesson()) return;
    if (LessonRoute.ShowExerciseOptions) {
        Buttons = {};
        OpenOptionsPage(OptionsForEnum::exercise, Form);
    } else {
        CurrentScreen = screenExercise;
    }
}

void DisplayExerciseOptions() {
    if (!ServeOptionsPage()) return;
    const bool rendering = LoadingAccompaniment();
    // A favourite that cannot be rendered has led back to the lesson list.
    if (rendering && StepLoadingAccompaniment() == false) return;
    BeginFrame();
    DrawLabels(labels);
    DrawTitledBox("Exercise Overview: ", {25, 452, 515, 588});
    DrawTitledBox("Exercise Options: ", {25, 452, boxBottom, 478});
    DrawOptionsPage(boxBottom);
    if (rendering) DrawProgressBar(renderingBar, AccompanimentProgress());
    DrawMessageBar(iconChoose, "Choose the options with which you want to do the exercise and click \"Go\"");
    EndFrame();
}

}  // namespace sonavo
