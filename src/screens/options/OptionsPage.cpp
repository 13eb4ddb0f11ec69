#include "screens/options/OptionsPage.h"

#include <deque>
#include <span>

#include "content/Catalogue.h"
#include "engine/Names.h"
#include "engine/Options.h"
#include "engine/Song.h"
#include "scoreview/Figures.h"
#include "screens/options/NumberOptions.h"

namespace sonavo {
namespace {

struct ColumnRec {
    int LabelX;
    int WidgetX;
};

constexpr ColumnRec left{30, 330};
constexpr ColumnRec right{470, 750};
constexpr int rowHeight = 18;
/// In place of a row's y: the screen does not offer the option.
constexpr int none = 0;

using CommitFunction = std::string (*)(const std::string& entry);

struct ControlRec {
    WidgetRec Widget;
    CommitFunction Commit = nullptr;  ///< Of a number field.
};

struct OptionRec {
    std::string_view Label;
    ColumnRec Column;
    int Width;
    int ExerciseY;
    int ReplayY;
    ControlRec Control;
    HintRec Hint;
};

/// A deque, because the form and the fields point at its elements while it grows.
std::deque<WidgetRec> OptionWidgets;
std::vector<LabelRec> OptionLabels;
FormRec Form;

ControlRec Switch(bool& option) {
    return {CheckBox({}, {}, option, [&option] { option = !option; }, {})};
}

/// The menu offers the first `offered` values.
template <typename Enum>
ControlRec Choice(Enum& option, std::span<const std::string_view> names, int offered, std::string guidance,
                  void (*apply)() = nullptr) {
    const auto choose = [&option, apply](int item) {
        option = static_cast<Enum>(item);
        if (apply) apply();
    };
    const MenuRec menu{{names.begin(), names.begin() + offered}, std::move(guidance), choose};
    return {PopupButton(std::string(names[static_cast<int>(option)]), {}, menu, {})};
}

enum class EntryEnum { plain, withSign, startsEmpty };

ControlRec Number(int value, CommitFunction commit, std::string guidance, EntryEnum entry = EntryEnum::plain) {
    const FieldRec field{.Accepts = entry == EntryEnum::withSign ? AcceptsSignedEntry : AcceptsUnsignedEntry,
                         .Guidance = std::move(guidance),
                         .StartsEmpty = entry == EntryEnum::startsEmpty};
    return {TextField(std::to_string(value), {}, field, {}), commit};
}

std::vector<OptionRec> OptionTable(bool replay) {
    // clang-format off
    return {
        {"Note Assistance ................ ", left, 120, 458, none,
         Choice(NoteAssistance, NoteAssistNames, 6, "Choose Note Assistance"),
         ClickTo("choose from the Note Assistnace Possibilities")},
        {"Assistance Voice................ ", left, 120, 436, none,
         Choice(AssistanceVoice, VoiceNames, 4, "Choose Assistance voice"),
         ClickTo("choose the voice of the Assistant")},
        {"Assistance Click................ ", left, 120, 414, none,
         Choice(AssistanceClick, ClickNames, 6, "Choose Assitance Clicks"),
         ClickTo("choose from the click possibilities for the assitant")},
        {"Rhythm-Kick .................... ", left, 25, 392, 414, Switch(RhythmKick),
         ClickTo("set Purrin kicking the baton when a new note starts")},
        {"Blind-Exercise ................. ", left, 25, 370, 392, Switch(BlindExercise),
         ClickTo("play the exercise from heart (no notes are shown)")},
        {"Wait till Hit .................. ", left, 25, 348, none, Switch(WaitTillHit),
         ClickTo("tell Purrin to wait until you have matched the pitch of a note")},
        {"Repeat Part on Miss ............ ", left, 25, 326, none, Switch(RepeatPartOnMiss),
         ClickTo("activate the repetion of the last part, if there were errors during the part")},
        {"CountOff ....................... ", left, 120, 304, 326,
         Choice(CountOff, CountOffNames, 5, "Choose the Count-Off type"),
         ClickTo("choose from the count off possibilities")},
        {"Adjust Tempo ................... ", left, 40, 282, none,
         Number(Tempo, CommitTempo, "Enter the new tempo (beats per minute)"),
         ClickTo("set a new tempo (between 30 and 200 beats per minute)")},
        {"Transpose ...................... ", left, 40, 260, none,
         Number(Transpose, CommitTranspose, "Type the number of halfsteps you would like to transpose the arrangement "
                "(a negative number transposes down)", EntryEnum::withSign),
         ClickTo("set a new base tone (+: shift melody up / -: shift melody down; maximum 12 halfsteps)")},
        {"Pitch Sensitivity .............. ", left, 40, 238, 260,
         Number(PitchSensitivitySetting, replay ? CommitReplayPitchSensitivity : CommitPitchSensitivity,
                "Enter the new pitch sensitivity"),
         ClickTo("set the pitch sensitivity (Pitch deviation still counted as correct)")},
        {"Beat Accuracy .................. ", left, 40, 216, 238,
         Number(BeatAccuracy, CommitBeatAccuracy, "Enter the new BeatAccuracy",
                replay ? EntryEnum::plain : EntryEnum::startsEmpty),
         ClickTo("set beat accuracy (on beat deviation still counted as correct)")},

        {"Pitch progression ............. ", right, 25, 568, 568, Switch(ShowPitchProgression),
         ClickTo("set the display to plot your pitch")},
        {"Pitch with AmplitudeEnvelope .. ", right, 25, 546, 546, Switch(ShowPitchWithAmplitude),
         ClickTo("set the display to plot the loudness around the pitch curve",
                 "set the display to plot the loudness around the pitch")},
        {"Amplitude Progression ......... ", right, 25, 524, 524, Switch(ShowAmplitudeProgression),
         ClickTo("show the amplitude progression curve", "show the amplitude progression")},
        {"OnBeat Hints .................. ", right, 25, 502, 502, Switch(ShowOnBeatHints),
         ClickTo("show On-Beat feedback (correct, too early, too late)")},
        {"Counting Hints ................ ", right, 25, 480, 480, Switch(ShowCountingHints),
         ClickTo("display how to count the notes")},
        {"Scope ......................... ", right, 25, 458, 458, Switch(ShowScope),
         ClickTo("see a scope-like loudness curve")},
        {"PurrinTheCat ................... ", right, 25, 436, 436, Switch(ShowCatFigure),
         ClickTo(replay ? "hide Purrin" : "see Purrin", "hide Purrin")},
        {"Text Display ................... ", right, 170, 416, 416,
         Choice(LabelMode, LabelModeNames, 6,
                replay ? "Choose Note Text to display" : "Choose Additional Text to display", RefreshNoteLabels),
         ClickTo("choose additional text", "choose Additional Text")},

        {"SongPart Voice ................ ", right, 80, 350, 350, Choice(SongPartVoice, VoiceNames, 4, "Choose voice"),
         ClickTo("choose the voice of the melody team-player")},
        {"Play GuitarChords ............. ", right, 25, 328, 328, Switch(PlayGuitarChords),
         ClickTo("activate guitar chord accompaniment")},
        {"BeatClicks .................... ", right, 170, 306, 306,
         Choice(BeatClicks, ClickNames, 6, "Choose Beat Clicks"),
         ClickTo("choose accompanying click counting")},
        {"Play Accompaignment ........... ", right, 25, 284, 284, Switch(PlayAccompaniment),
         ClickTo("have an accompaniment playing along with you")},
    };
    // clang-format on
}

void FocusStartButton() { KeyboardFocus.FocusedWidget = Form.Widgets.front(); }

void AddOption(const OptionRec& option, int y) {
    WidgetRec& widget = OptionWidgets.emplace_back(option.Control.Widget);
    widget.Area = Rect::At(option.Column.WidgetX, y, option.Width, rowHeight);
    widget.Hint = option.Hint;
    if (const CommitFunction commit = option.Control.Commit) {
        widget.Field.Finish = [&widget, commit](const std::string& entry, EditEndEnum end) {
            widget.Caption = commit(entry);
            if (end != EditEndEnum::elsewhere) FocusStartButton();
        };
    }
    Form.Widgets.push_back(&widget);
    OptionLabels.push_back({option.Label, option.Column.LabelX, y});
}

/// Tab ends an entry as Return does, and opens no other field.
bool FinishEntryOnTab(Key key) {
    if (key != Key::tab || !EditedField()) return false;
    FinishEdit(EditEndEnum::tab);
    return true;
}

std::string_view ExerciseTypeText() {
    switch (ExerciseType) {
        case ExerciseTypeEnum::Pitch: return "Exercise Type: Pitch";
        case ExerciseTypeEnum::Rhythm: return "Exercise Type: Rhythm";
        case ExerciseTypeEnum::Loudness: return "Exercise Type: Loudness";
        case ExerciseTypeEnum::NoteOk: return "Exercise Type: NoteOk";
        case ExerciseTypeEnum::Song: return "Exercise Type: Song";
        case ExerciseTypeEnum::IntervalFirst:
        case ExerciseTypeEnum::IntervalLast: return "Exercise Type: Interval";
        default: return {};
    }
}

}  // namespace

void OpenOptionsPage(OptionsForEnum purpose, const FormRec& ownForm) {
    const bool replay = purpose == OptionsForEnum::replay;
    Form = ownForm;
    Form.OnKey = FinishEntryOnTab;
    OptionWidgets.clear();
    OptionLabels.clear();
    for (const OptionRec& option : OptionTable(replay)) {
        if (const int y = replay ? option.ReplayY : option.ExerciseY; y != none) AddOption(option, y);
    }
    FocusStartButton();
}

bool ServeOptionsPage() { return ServeInput(Form); }

void DrawOptionsPage(int soundBoxBottom) {
    DrawTutorFrame(TutorFrame());
    SetColor(black);
    DrawText("Exercise Title: " + LessonIds[CurrentLesson], left.LabelX, 630);
    DrawText(ExerciseTypeText(), right.LabelX, 630);
    // At the back, since some rows of dots run on under their widget.
    for (const LabelRec& label : OptionLabels) DrawTextBack(label.Text, label.X, label.Y);
    DrawRule(25, 930, 623);
    DrawTitledBox("Display Options: ", {465, 928, 410, 588});
    DrawTitledBox("Sound Options: ", {465, 928, soundBoxBottom, 370});
    DrawTitledBox("Control:", {465, 928, 110, 180});
    DrawForm(Form);
}

}  // namespace sonavo
