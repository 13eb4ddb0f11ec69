#include "screens/options/OptionsPage.h"

#include <deque>
#include <span>
#include <type_traits>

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

/// What a visit has built.
struct PageRec {
    /// A deque, because the form and the fields point at its elements while it grows.
    std::deque<WidgetRec> OptionWidgets;
    std::vector<LabelRec> OptionLabels;
    FormRec Form;
};

PageRec Page;

ControlRec Switch(bool& option) {
    return {CheckBox({}, {}, option, [&option] { option = !option; }, {})};
}

/// The menu offers the first `offered` values.
template <typename Enum>
ControlRec Choice(Enum& option, std::type_identity_t<std::span<const CaptionRec<Enum>>> captions, int offered,
                  std::string guidance, void (*apply)() = nullptr) {
    const auto items = captions.first(offered);
    const auto choose = [&option, items, apply](int item) {
        option = items[item].Value;
        if (apply) apply();
    };
    MenuRec menu{{}, std::move(guidance), choose};
    for (const CaptionRec<Enum>& row : items) menu.Items.emplace_back(row.Caption);
    return {PopupButton(std::string(CaptionOf(captions, option)), {}, std::move(menu), {})};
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
         Choice(Options.NoteAssistance, NoteAssistNames, 6, "Choose Note Assistance"),
         ClickTo("choose from the Note Assistnace Possibilities")},
        {"Assistance Voice................ ", left, 120, 436, none,
         Choice(Options.AssistanceVoice, VoiceNames, 4, "Choose Assistance voice"),
         ClickTo("choose the voice of the Assistant")},
        {"Assistance Click................ ", left, 120, 414, none,
         Choice(Options.AssistanceClick, ClickNames, 6, "Choose Assitance Clicks"),
         ClickTo("choose from the click possibilities for the assitant")},
        {"Rhythm-Kick .................... ", left, 25, 392, 414, Switch(Options.RhythmKick),
         ClickTo("set Purrin kicking the baton when a new note starts")},
        {"Blind-Exercise ................. ", left, 25, 370, 392, Switch(Options.BlindExercise),
         ClickTo("play the exercise from heart (no notes are shown)")},
        {"Wait till Hit .................. ", left, 25, 348, none, Switch(Options.WaitTillHit),
         ClickTo("tell Purrin to wait until you have matched the pitch of a note")},
        {"Repeat Part on Miss ............ ", left, 25, 326, none, Switch(Options.RepeatPartOnMiss),
         ClickTo("activate the repetion of the last part, if there were errors during the part")},
        {"CountOff ....................... ", left, 120, 304, 326,
         Choice(Options.CountOff, CountOffNames, 5, "Choose the Count-Off type"),
         ClickTo("choose from the count off possibilities")},
        {"Adjust Tempo ................... ", left, 40, 282, none,
         Number(Options.Tempo, CommitTempo, "Enter the new tempo (beats per minute)"),
         ClickTo("set a new tempo (between 30 and 200 beats per minute)")},
        {"Transpose ...................... ", left, 40, 260, none,
         Number(Options.Transpose, CommitTranspose, "Type the number of halfsteps you would like to transpose the arrangement "
                "(a negative number transposes down)", EntryEnum::withSign),
         ClickTo("set a new base tone (+: shift melody up / -: shift melody down; maximum 12 halfsteps)")},
        {"Pitch Sensitivity .............. ", left, 40, 238, 260,
         Number(Options.PitchSensitivitySetting, replay ? CommitReplayPitchSensitivity : CommitPitchSensitivity,
                "Enter the new pitch sensitivity"),
         ClickTo("set the pitch sensitivity (Pitch deviation still counted as correct)")},
        {"Beat Accuracy .................. ", left, 40, 216, 238,
         Number(Options.BeatAccuracy, CommitBeatAccuracy, "Enter the new BeatAccuracy",
                replay ? EntryEnum::plain : EntryEnum::startsEmpty),
         ClickTo("set beat accuracy (on beat deviation still counted as correct)")},

        {"Pitch progression ............. ", right, 25, 568, 568, Switch(Options.ShowPitchProgression),
         ClickTo("set the display to plot your pitch")},
        {"Pitch with AmplitudeEnvelope .. ", right, 25, 546, 546, Switch(Options.ShowPitchWithAmplitude),
         ClickTo("set the display to plot the loudness around the pitch curve",
                 "set the display to plot the loudness around the pitch")},
        {"Amplitude Progression ......... ", right, 25, 524, 524, Switch(Options.ShowAmplitudeProgression),
         ClickTo("show the amplitude progression curve", "show the amplitude progression")},
        {"OnBeat Hints .................. ", right, 25, 502, 502, Switch(Options.ShowOnBeatHints),
         ClickTo("show On-Beat feedback (correct, too early, too late)")},
        {"Counting Hints ................ ", right, 25, 480, 480, Switch(Options.ShowCountingHints),
         ClickTo("display how to count the notes")},
        {"Scope ......................... ", right, 25, 458, 458, Switch(Options.ShowScope),
         ClickTo("see a scope-like loudness curve")},
        {"PurrinTheCat ................... ", right, 25, 436, 436, Switch(Options.ShowCatFigure),
         ClickTo(replay ? "hide Purrin" : "see Purrin", "hide Purrin")},
        {"Text Display ................... ", right, 170, 416, 416,
         Choice(LabelMode, LabelModeNames, 6,
                replay ? "Choose Note Text to display" : "Choose Additional Text to display", RefreshNoteLabels),
         ClickTo("choose additional text", "choose Additional Text")},

        {"SongPart Voice ................ ", right, 80, 350, 350, Choice(Options.SongPartVoice, VoiceNames, 4, "Choose voice"),
         ClickTo("choose the voice of the melody team-player")},
        {"Play GuitarChords ............. ", right, 25, 328, 328, Switch(Options.PlayGuitarChords),
         ClickTo("activate guitar chord accompaniment")},
        {"BeatClicks .................... ", right, 170, 306, 306,
         Choice(Options.BeatClicks, ClickNames, 6, "Choose Beat Clicks"),
         ClickTo("choose accompanying click counting")},
        {"Play Accompaignment ........... ", right, 25, 284, 284, Switch(Options.PlayAccompaniment),
         ClickTo("have an accompaniment playing along with you")},
    };
    // clang-format on
}

void FocusStartButton() { KeyboardFocus.FocusedWidget = Page.Form.Widgets.front(); }

void AddOption(const OptionRec& option, int y) {
    WidgetRec& widget = Page.OptionWidgets.emplace_back(option.Control.Widget);
    widget.Area = Rect::At(option.Column.WidgetX, y, option.Width, rowHeight);
    widget.Hint = option.Hint;
    if (const CommitFunction commit = option.Control.Commit) {
        widget.Field.Finish = [&widget, commit](const std::string& entry, EditEndEnum end) {
            widget.Caption = commit(entry);
            if (end != EditEndEnum::elsewhere) FocusStartButton();
        };
    }
    Page.Form.Widgets.push_back(&widget);
    Page.OptionLabels.push_back({option.Label, option.Column.LabelX, y});
}

/// Tab ends an entry as Return does, and opens no other field.
bool FinishEntryOnTab(Key key) {
    if (key != Key::tab || !EditedField()) return false;
    FinishEdit(EditEndEnum::tab);
    return true;
}

std::string_view ExerciseTypeText() {
    switch (Song.ExerciseType) {
        case ExerciseTypeEnum::pitch: return "Exercise Type: Pitch";
        case ExerciseTypeEnum::rhythm: return "Exercise Type: Rhythm";
        case ExerciseTypeEnum::loudness: return "Exercise Type: Loudness";
        case ExerciseTypeEnum::noteOk: return "Exercise Type: NoteOk";
        case ExerciseTypeEnum::song: return "Exercise Type: Song";
        case ExerciseTypeEnum::intervalFirst:
        case ExerciseTypeEnum::intervalLast: return "Exercise Type: Interval";
        default: return {};
    }
}

}  // namespace

void OpenOptionsPage(OptionsForEnum purpose, const FormRec& ownForm) {
    const bool replay = purpose == OptionsForEnum::replay;
    Page = {.Form = ownForm};
    Page.Form.OnKey = FinishEntryOnTab;
    for (const OptionRec& option : OptionTable(replay)) {
        if (const int y = replay ? option.ReplayY : option.ExerciseY; y != none) AddOption(option, y);
    }
    FocusStartButton();
}

bool ServeOptionsPage() { return ServeInput(Page.Form); }

void DrawOptionsPage(int soundBoxBottom) {
    DrawTutorFrame(TutorFrame());
    SetColor(black);
    DrawText("Exercise Title: " + LessonIds[CurrentLesson], left.LabelX, 630);
    DrawText(ExerciseTypeText(), right.LabelX, 630);
    // At the back, since some rows of dots run on under their widget.
    for (const LabelRec& label : Page.OptionLabels) DrawTextBack(label.Text, label.X, label.Y);
    DrawRule(25, 930, 623);
    DrawTitledBox("Display Options: ", {465, 928, 410, 588});
    DrawTitledBox("Sound Options: ", {465, 928, soundBoxBottom, 370});
    DrawTitledBox("Control:", {465, 928, 110, 180});
    DrawForm(Page.Form);
}

}  // namespace sonavo
