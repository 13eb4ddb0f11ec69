#include "users/FirstUseScreen.h"

#include "frame/ScreenDriver.h"
#include "scoreview/Figures.h"
#include "users/EntryRules.h"
#include "users/Scores.h"
#include "users/Users.h"

namespace sonavo {
namespace {

constexpr std::string_view defaultPassword = SONAVO_DEFAULT_PASSWORD;
constexpr std::size_t shortestPassword = 5;
constexpr const char* passwordTooShort = "AdminPassword must have at least 5 characters";

constexpr LabelRec labels[] = {
    {"New User: ", 130, 410},
    {"Set Teacher Admin Password (the default Password is \"" SONAVO_DEFAULT_PASSWORD "\" - hit Return to keep it)",
     130, 370},
    {"Finish Initialisation", 130, 330},
    {"quit Programm", 130, 290},
};

void AcceptName(const std::string& name, EditEndEnum end);
void AcceptPassword(const std::string& password, EditEndEnum end);
void FinishInstallation();

/// Built afresh when the screen is entered.
struct FirstUseRec {
    std::string AdminName;
    /// Empty for the default.
    std::string AdminPassword;

    WidgetRec NameField =
        TextField("", {130, 390, 390, 406},
                  {AcceptsInName, "Type your Name and press <Return> or hit <Escape>", AcceptName, userNameCapacity},
                  ClickTo("clear and activate Name Input Field", "activate Name Input Field"));
    WidgetRec PasswordField = sonavo::PasswordField(
        {130, 390, 350, 366}, {AcceptsInPassword, "Type a Password and press <Return> or hit <Escape>", AcceptPassword},
        ClickTo("clear and activate Password Input Field", "activate Password Input Field"));
    WidgetRec GoButton = DefaultButton("Go", {130, 175, 310, 328}, FinishInstallation,
                                       ClickTo("finish Installation and begin using the program"));
    WidgetRec ExitButton = Button("Exit", {130, 175, 270, 288}, Quit, ClickTo("Exit the program"));
};

FirstUseRec FirstUse;

void SuggestGo() {
    SetAlertLines("", "Click \"Go\" to finish the Installation", "or click \"Exit\" to quit the program unchanged");
}

const MessageLinesRec strayKeyAlert{"Click a field to change it", "Click \"Go\" to finish the Installation",
                                    "or \"Exit\" to quit the program without changes"};

const FormRec Form{
    .Widgets = {&FirstUse.NameField, &FirstUse.PasswordField, &FirstUse.GoButton, &FirstUse.ExitButton},
    .StrayKey = strayKeyAlert,
    .OnEditCancelled = SuggestGo,
};

/// The alert outlasts one dismissal, so that a learner who is hitting Return through the form gets to read it.
void RefuseEntry(const char* reason, EditEndEnum end) {
    SetAlertLines(reason);
    if (end != EditEndEnum::elsewhere) MessageBar.AlertFollowUp = [reason] { SetAlertLines(reason); };
}

bool PasswordIsTooShort() {
    return !FirstUse.AdminPassword.empty() && FirstUse.AdminPassword.size() < shortestPassword;
}

void AcceptName(const std::string& name, EditEndEnum end) {
    FirstUse.AdminName = name;
    if (name.empty()) return RefuseEntry("AdminName must have at least 1 character", end);
    SetAlertLines("", "AdminName set to: ", name);
    if (end == EditEndEnum::elsewhere) return;
    BeginEdit(FirstUse.PasswordField);
    MessageBar.GuidanceHint = "Type a password and press <Return> or hit <Escape>";
}

void AcceptPassword(const std::string& password, EditEndEnum end) {
    FirstUse.AdminPassword = password;
    if (PasswordIsTooShort()) return RefuseEntry(passwordTooShort, end);
    if (!password.empty()) SetAlertLines("", "AdminPassword changed 1");
    if (end == EditEndEnum::elsewhere) return;
    KeyboardFocus.FocusedWidget = &FirstUse.GoButton;
    SuggestGo();
}

void FinishInstallation() {
    if (FirstUse.AdminName.empty()) {
        return ShowAlert({"AdminName must have at least 1 Character"}, [] { BeginEdit(FirstUse.NameField); });
    }
    if (PasswordIsTooShort()) return ShowAlert({passwordTooShort}, [] { BeginEdit(FirstUse.PasswordField); });
    // The users file comes last, since it is what marks the installation as finished.
    CreateScoreFile();
    CreateUsersFile(FirstUse.AdminName, FirstUse.AdminPassword.empty() ? defaultPassword : FirstUse.AdminPassword);
    FirstUse.AdminPassword.clear();
    // The start-up reads the new records, grades each favourite's song among them, and opens the user selection.
    CurrentScreen = screenStartup;
}

}  // namespace

void EnterFirstUse() {
    FirstUse = {};
    // The name is being edited from the start: a refusal of it must not hold back a learner on the way out.
    FirstUse.ExitButton.Leaves = true;
    BeginEdit(FirstUse.NameField);
    MessageBar.GuidanceHint = "Please type your Name and press <Return>";
}

void DisplayFirstUse() {
    if (!ServeInput(Form)) return;
    BeginFrame();
    DrawTutorFrame(TutorFrame());
    DrawLabels(labels);
    DrawForm(Form);
    DrawMessageBar(iconSetUp, "First Time Use: Finish installation");
    EndFrame();
}

}  // namespace sonavo
