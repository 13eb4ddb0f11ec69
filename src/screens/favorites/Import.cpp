#include <utility>

#include "base/Latin1.h"
#include "base/Rounding.h"
#include "base/ShortString.h"
#include "content/Catalogue.h"
#include "content/ExportFile.h"
#include "content/import/FavoriteImport.h"
#include "content/notation/TextScanner.h"
#include "frame/FrameClock.h"
#include "frame/ScreenDriver.h"
#include "scoreview/Figures.h"
#include "screens/favorites/FavoriteScreens.h"
#include "screens/favorites/ImportAlerts.h"
#include "screens/score/FavoriteGrade.h"

namespace sonavo {
namespace {

constexpr std::size_t shortestFileName = 5;
constexpr int longestUpBeat = 15;
constexpr double leastTextStretch = 0.3;
constexpr double mostTextStretch = 5.0;
/// A number up to the first is taken; above the second, Return and Tab ask for it again.
constexpr int highestTrackTaken = 254;
constexpr int highestTrackConfirmed = 126;

constexpr LabelRec labels[] = {
    {"Assign a Favorite Song to a Favorite-Lesson", 30, 630},
    {"Enter the full Path of the Midi or Karaoke File.", 30, 570},
    {"Then Select to which Favorite-Lesson you want to assign this Midi-File.", 30, 550},
    {"Select the exerciseType and click \"Import\". ", 30, 530},
    {"Midi-FileName: ", 30, 490},
    {"Browse", 470, 490},
    {"Assign this Midi File to the following Favorite-Lesson", 30, 450},
    {"Set exercisetype: ", 30, 410},
    {"Set TextStretchFactor: ", 470, 410},
    {"UpBeat (Anacrusis)", 30, 370},
    {"Melody-Track or Channel", 470, 370},
    {"Generate Exercise", 30, 330},
    {"Cancel", 30, 290},
};

/// In the order of their menu.
constexpr ExerciseTypeEnum exerciseTypes[] = {ExerciseTypeEnum::pitch, ExerciseTypeEnum::rhythm, ExerciseTypeEnum::song,
                                              ExerciseTypeEnum::loudness};

// The settings and the widgets' captions stay from visit to visit.
constexpr ImportSettingsRec defaults;
struct ImportScreenRec {
    ImportSettingsRec Settings;
    std::string MidiFileName;
    int FavoriteSlot = 0;
    /// From a successful import until its song is graded.
    bool Grading = false;
    /// Made on the first visit.
    WidgetRec FileNameField, BrowseButton, FavoriteButton, ExerciseTypeButton, TextStretchField, UpBeatField,
        MelodyTrackField, GenerateButton, CancelButton;
};

ImportScreenRec Screen;

/// Each field says for itself where Tab leads, and from the last it leads to no other.
bool ServeTab(Key key) {
    if (key != Key::tab || !EditedField()) return false;
    FinishEdit(EditEndEnum::tab);
    return true;
}

const FormRec Form{
    .Widgets = {&Screen.FileNameField, &Screen.BrowseButton, &Screen.FavoriteButton, &Screen.ExerciseTypeButton,
                &Screen.TextStretchField, &Screen.UpBeatField, &Screen.MelodyTrackField, &Screen.GenerateButton,
                &Screen.CancelButton},
    .StrayKey = {"Click a field to change it", "Click \"Import\" or hit <Return> to start Import",
                 "or \"Cancel\" to return to the Select-Lesson Dialog"},
    .StrayReturn = {"Click a field to change it", "Click \"Import\" to start Import",
                    "or \"Cancel\" to return to the Select-Lesson Dialog"},
    .OnKey = ServeTab,
    .OnEditCancelled =
        [] {
            SetAlertLines("", "Click \"Import\" to start Import",
                          "or click \"Cancel\" to return to the Select-Lesson Dialog");
        },
};

/// The field's text comes back if the learner escapes.
void EditAfresh(WidgetRec& field, std::string guidance) {
    const bool startsEmpty = std::exchange(field.Field.StartsEmpty, true);
    BeginEdit(field);
    field.Field.StartsEmpty = startsEmpty;
    MessageBar.GuidanceHint = std::move(guidance);
}

void AlertThenEdit(MessageLinesRec lines, WidgetRec& field) {
    ShowAlert(std::move(lines), [&field] { BeginEdit(field); });
}

/// Return leads to the Import button, and Tab to the next field. A number field shows 0 there until typing starts.
void MoveOn(EditEndEnum end, WidgetRec& nextField, std::string guidance) {
    if (end == EditEndEnum::enter) KeyboardFocus.FocusedWidget = &Screen.GenerateButton;
    if (end != EditEndEnum::tab) return;
    EditAfresh(nextField, std::move(guidance));
    if (&nextField != &Screen.TextStretchField) nextField.Caption = "0";
}

int ReadInteger(const std::string& text) { return Trunc(ShortStrToReal(text) * (text.starts_with('-') ? -1 : 1)); }

/// A click elsewhere takes the name as it stands, even none: the learner may be on the way out, and Import checks it.
void FinishFileName(const std::string& text, EditEndEnum end) {
    Screen.MidiFileName = text;
    if (end == EditEndEnum::elsewhere) {
        if (!text.empty()) SetAlertLines("", "MidiFileName set to: " + text);
        return;
    }
    if (text.empty()) return AlertThenEdit({"MidiFileName must have at least 5 characters"}, Screen.FileNameField);
    SetAlertLines("", "MidiFileName set to: " + text);
    if (text.size() < shortestFileName) {
        return EditAfresh(Screen.FileNameField, "MidiFile name must have at least 5 characters");
    }
    MoveOn(end, Screen.TextStretchField, "Type the textStretchFactor and press <Return> or hit <Escape>");
}

void FinishTextStretch(const std::string& text, EditEndEnum end) {
    const double value = text.empty() ? defaults.TextStretch : ShortStrToReal(text);
    const bool inRange = value >= leastTextStretch && value <= mostTextStretch;
    Screen.Settings.TextStretch = inRange ? value : defaults.TextStretch;
    Screen.TextStretchField.Caption = RealToShortStr(Screen.Settings.TextStretch);
    if (!inRange) {
        return AlertThenEdit({"TextStretchFactor must be between 0.3 and 5.0", "TextStretchFactor set to default"},
                             Screen.TextStretchField);
    }
    SetAlertLines("", "TextStretchFactor changed to " + Screen.TextStretchField.Caption);
    if (value == mostTextStretch && end != EditEndEnum::elsewhere) {
        return EditAfresh(Screen.TextStretchField, "The TextStretchFactor must be between 0.3 and 5.0");
    }
    MoveOn(end, Screen.UpBeatField, "Type the UpBeat (if known) and press <Return> or hit <Escape>");
}

void FinishUpBeat(const std::string& text, EditEndEnum end) {
    const int value = ReadInteger(text);
    Screen.Settings.UpBeat = value <= longestUpBeat ? value : defaults.UpBeat;
    Screen.UpBeatField.Caption = std::to_string(Screen.Settings.UpBeat);
    if (value > longestUpBeat) {
        return AlertThenEdit({"UpBeat must be between 0 and 15.", "Sonavo will try", "to find the Anacrusis."},
                             Screen.UpBeatField);
    }
    SetAlertLines("", "Anacrusis changed to " + Screen.UpBeatField.Caption);
    MoveOn(end, Screen.MelodyTrackField, "Type the Melody Track (if known) and press <Return> or hit <Escape>");
}

void FinishMelodyTrack(const std::string& text, EditEndEnum end) {
    const int value = text.empty() ? automaticMelodyTrack : ReadInteger(text);
    Screen.Settings.MelodyTrack = value <= highestTrackTaken ? value : automaticMelodyTrack;
    Screen.MelodyTrackField.Caption = std::to_string(Screen.Settings.MelodyTrack);
    if (value > highestTrackTaken) {
        return AlertThenEdit({"MelodyTrack must be between 1 and 254", "Sonavo will try", "to find the melody track."},
                             Screen.MelodyTrackField);
    }
    SetAlertLines("", "MelodyTrack changed to " + Screen.MelodyTrackField.Caption);
    if (end == EditEndEnum::elsewhere) return;
    if (value < automaticMelodyTrack || value > highestTrackConfirmed) {
        return EditAfresh(Screen.MelodyTrackField, "The MelodyTrackInputfield must be between 0 and 127");
    }
    KeyboardFocus.FocusedWidget = &Screen.GenerateButton;
}

void Browse() {
    Screen.FileNameField.Caption = Screen.MidiFileName = Utf8ToLatin1(GetExportFilePath().native());
    SetAlertLines({});
}

void ReturnToLessons() { CurrentScreen = screenLessonSelection; }

void Import() {
    if (Screen.MidiFileName.size() < shortestFileName) {
        return AlertThenEdit({"MidiFileName must have at least 5 Characters"}, Screen.FileNameField);
    }
    // The field holds the letters as the keyboard gives them, one Latin-1 byte each; the system spells names in UTF-8.
    const int favorite = firstFavoriteLesson + Screen.FavoriteSlot;
    const auto problem = ImportFavorite(Latin1ToUtf8(Screen.MidiFileName), favorite, Screen.Settings);
    if (problem) return ShowAlert(ImportAlert(*problem, favorite));
    BeginGradingFavorite(favorite);
    Screen.Grading = true;
}

/// The imported song is judged behind a progress bar; the lesson list follows.
void DisplayGrading() {
    if (StepGradingFavorite()) {
        Screen.Grading = false;
        return ReturnToLessons();
    }
    DrawLoadingFrame(LessonTitles[firstFavoriteLesson + Screen.FavoriteSlot], FavoriteGradingProgress());
    // The next slice follows at once.
    RestartTickGrid();
}

bool AcceptsPath(char character, std::string_view text) { return character != ' ' || !text.empty(); }
bool AcceptsInteger(char character, std::string_view) { return IsDigit(character); }
bool AcceptsReal(char character, std::string_view) { return IsDigit(character) || character == '.'; }

std::string Prompt(std::string_view request) { return std::string(request) + " and press <Return> or hit <Escape>"; }

void CreateImportWidgets() {
    // A click clears the path, as its hint says, so that another can be typed; Escape brings it back.
    Screen.FileNameField = TextField("", {30, 450, 470, 486},
                                     {.Accepts = AcceptsPath,
                                      .Guidance = Prompt("Type full path name to the midifile"),
                                      .Finish = FinishFileName,
                                      .StartsEmpty = true},
                                     ClickTo("clear and activate Name Input Field", "activate Name Input Field"));
    Screen.BrowseButton = Button("Browse", {470, 530, 470, 488}, Browse, ClickTo("select Midifile", "select MidiFile"));
    Screen.FavoriteButton = PopupButton("Favorite1", {30, 150, 430, 448},
                                        {{"Favorite1", "Favorite2", "Favorite3", "Favorite4", "Favorite5", "Favorite6"},
                                         "Choose Favorite-Button",
                                         [](int item) { Screen.FavoriteSlot = item; }},
                                        ClickTo("choose the Favorite Lesson", "choose Favorite Lesson"));
    Screen.ExerciseTypeButton = PopupButton("Song", {30, 150, 390, 408},
                                            {{"Pitch", "Rythm", "Song", "Loudness"},
                                             "Choose Exercise Type",
                                             [](int item) { Screen.Settings.Type = exerciseTypes[item]; }},
                                            ClickTo("choose the ExerciseType", "choose ExerciseType"));
    Screen.TextStretchField =
        TextField(RealToShortStr(defaults.TextStretch), {470, 530, 390, 406},
                  {AcceptsReal, Prompt("Type the TextStretchFactor (if desired)"), FinishTextStretch},
                  ClickTo("clear and set TextStretch", "set TextStretch"));
    Screen.UpBeatField = TextField(std::to_string(defaults.UpBeat), {30, 90, 350, 366},
                                   {AcceptsInteger, Prompt("Type the upbeat (if known)"), FinishUpBeat},
                                   ClickTo("clear and set Anacrusis", "set Anacrusis"));
    Screen.MelodyTrackField =
        TextField(std::to_string(defaults.MelodyTrack), {470, 530, 350, 366},
                  {AcceptsInteger, Prompt("Type the trackNo which contains the melody"), FinishMelodyTrack},
                  ClickTo("clear and set Melody track", "Melodytrack"));
    Screen.GenerateButton = DefaultButton("Import", {30, 90, 310, 328}, Import,
                                          ClickTo("import the selected Midi-File", "import MidiFile"));
    Screen.CancelButton = Button("Cancel", {30, 90, 270, 288}, ReturnToLessons,
                                 ClickTo("Return to Select-Lesson Dialog", "return to Select-Lesson Dialog"));
    Screen.CancelButton.Leaves = true;
}

}  // namespace

void ResetImport() { Screen = {}; }

void EnterImport() {
    if (!Screen.GenerateButton.Action) CreateImportWidgets();
    KeyboardFocus.FocusedWidget = &Screen.GenerateButton;
}

void DisplayImport() {
    if (Screen.Grading) return DisplayGrading();
    if (!ServeInput(Form)) return;
    BeginFrame();
    DrawTutorFrame(TutorFrame());
    DrawLabels(labels);
    DrawRule(25, 985, 623);
    DrawForm(Form);
    DrawMessageBar(iconChoose, "Select Midi File and Assign to Favorite");
    EndFrame();
}

}  // namespace sonavo
