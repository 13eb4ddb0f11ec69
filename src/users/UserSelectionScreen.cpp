#include "users/UserSelectionScreen.h"

#include <algorithm>
#include <array>

#include "frame/ScreenDriver.h"
#include "scoreview/Figures.h"
#include "users/EntryRules.h"
#include "users/Users.h"

namespace sonavo {
namespace {

constexpr LabelRec labels[] = {
    {"Sonavo ............................ ", 130, 680},
    {"User Name: ", 130, 590},
    {"Tessitura: ", 500, 590},
    {"Delete: ", 620, 590},
    {"New User: ", 130, 410},
    {"Tessitura: ", 500, 410},
    {"Add User: ", 620, 410},
    {"Admin Password ", 130, 370},
    {"Activate (needed for delete Users)", 500, 370},
    {"Quit Program .............", 350, 158},
};

struct UserRowRec {
    WidgetRec Name;
    WidgetRec Tessitura;
    WidgetRec Delete;
};

WidgetRec TessituraButton(TessituraEnum shown, Rect area, const std::function<void(TessituraEnum)>& choose,
                          HintRec hint) {
    static constexpr TessituraEnum choices[] = {TessituraEnum::high, TessituraEnum::medium, TessituraEnum::low};
    MenuRec menu{{}, "Choose your tesitura from the menu", [choose](int item) { choose(choices[item]); }};
    for (const TessituraEnum choice : choices) menu.Items.emplace_back(TessituraName(choice));
    return PopupButton(std::string(TessituraName(shown)), area, std::move(menu), std::move(hint));
}

void ShowAbout() { CurrentScreen = screenAbout; }
void AcceptName(const std::string& name, EditEndEnum end);
void ChooseNewUserTessitura(TessituraEnum tessitura);
void AddNewUser();
void AcceptPassword(const std::string& password, EditEndEnum end);
void ToggleAuthorization();
void FocusAddButton();

/// Choosing a voice for the new user leads on to adding it.
WidgetRec MakeNewUserTessituraButton() {
    WidgetRec button = TessituraButton(TessituraEnum::high, {500, 572, 388, 406}, ChooseNewUserTessitura,
                                       ClickTo("set the Tessitura for the new User", "set Tessitura for the new user"));
    button.Press = FocusAddButton;
    return button;
}

/// The screen as the program starts with it; what is typed and chosen here outlasts a visit.
struct UserSelectionRec {
    TessituraEnum NewUserTessitura = TessituraEnum::high;
    std::string EnteredAdminPassword;
    /// Lasts until it is switched off or the program ends.
    bool AdminAuthorized = false;
    std::array<UserRowRec, userSlotCount> Rows;

    WidgetRec AboutButton =
        Button("About", {620, 683, 680, 698}, ShowAbout, ClickTo("display About Info", "display About-Info"));
    WidgetRec NewUserNameField = TextField(
        "", {130, 390, 388, 406},
        {AcceptsInName, "Type a new Username and press <Return> or hit <Escape>", AcceptName, userNameCapacity},
        ClickTo("enter a new user name", "clear the field and enter a new user name"));
    WidgetRec NewUserTessituraButton = MakeNewUserTessituraButton();
    WidgetRec AddUserButton =
        DefaultButton("Add", {620, 657, 388, 406}, AddNewUser, ClickTo("add the new user to the selection list"));
    WidgetRec AdminPasswordField = PasswordField(
        {130, 470, 344, 362}, {AcceptsInPassword, "Type a password and press <Return> or hit <Escape>", AcceptPassword},
        ClickTo("clear and set the user deletion password", "enter the password for user deletions"));
    WidgetRec AuthorizeButton = DefaultButton(
        "Authorize", {500, 609, 344, 362}, ToggleAuthorization,
        ClickTo("activate/deactivate the authorization for user deletion", "authorize/deauthorize user deletion"));
    WidgetRec ExitButton = Button("Exit", {620, 669, 158, 176}, Quit, ClickTo("exit the program"));
};

UserSelectionRec Screen;

void ChooseNewUserTessitura(TessituraEnum tessitura) { Screen.NewUserTessitura = tessitura; }

void FocusAddButton() { KeyboardFocus.FocusedWidget = &Screen.AddUserButton; }

void EditName() { BeginEdit(Screen.NewUserNameField); }
void EditPassword() { BeginEdit(Screen.AdminPasswordField); }

void FocusRow(int row) {
    DropEdit();
    KeyboardFocus.FocusedWidget = &Screen.Rows[row].Name;
}

void CreateUserRows();

void StartWithUser(int row) {
    const UserRec& user = UserTable[row];
    if (user.Id == 0) return ShowAlert({"Please add a user first."}, EditName);
    CurrentUser = {row, user.Id, user.Name, user.Tessitura};
    CurrentScreen = screenLessonSelection;
}

void ChangeTessitura(int row, TessituraEnum tessitura) {
    SetUserTessitura(UserTable[row].Id, tessitura);
    CreateUserRows();
}

void DeleteRow(int row) {
    FocusRow(0);
    if (!Screen.AdminAuthorized) return ShowAlert({"Please set AdminPassword to Activate User Deletion"}, EditPassword);
    DeleteUser(UserTable[row].Id);
    CreateUserRows();
}

void CreateUserRows() {
    for (int i = 0; i < userSlotCount; ++i) {
        const UserRec& user = UserTable[i];
        const auto area = [i](int x1, int x2) { return Rect{x1, x2, 568 - 22 * i, 586 - 22 * i}; };
        const auto start = [i] { StartWithUser(i); };
        const auto change = [i](TessituraEnum tessitura) { ChangeTessitura(i, tessitura); };
        const auto remove = [i] { DeleteRow(i); };
        const char* startHint = i == 0 ? "start the lessons with this user" : "start the lessons with this User";
        Screen.Rows[i] = {
            DefaultButton(user.Name, area(130, 390), start, ClickTo(startHint, "start lesson with this user")),
            TessituraButton(user.Id == 0 ? TessituraEnum::none : user.Tessitura, area(500, 572), change,
                            ClickTo("set the Tessitura for this User", "set Tessitura for this user")),
            Button("Del", area(620, 657), remove, ClickTo("delete this User", "delete this user")),
        };
        Screen.Rows[i].Tessitura.Press = [i] { FocusRow(i); };
    }
}

void AcceptName(const std::string& /*name*/, EditEndEnum end) {
    if (end != EditEndEnum::elsewhere) KeyboardFocus.FocusedWidget = &Screen.AddUserButton;
}

void AcceptPassword(const std::string& password, EditEndEnum end) {
    Screen.EnteredAdminPassword = password;
    if (end != EditEndEnum::elsewhere) KeyboardFocus.FocusedWidget = &Screen.AuthorizeButton;
}

void AddNewUser() {
    if (Screen.NewUserNameField.Caption.empty())
        return ShowAlert({"UserName must have at least one Character"}, EditName);
    const UserRec* const user = FindUserRecord(AddUser(Screen.NewUserNameField.Caption, Screen.NewUserTessitura));
    if (!user) return SetAlertLines("No more Users possible");
    CreateUserRows();
    FocusRow(static_cast<int>(user - UserTable.data()));
}

void ToggleAuthorization() {
    FocusRow(0);
    if (!Screen.AdminAuthorized && !IsAdminPassword(Screen.EnteredAdminPassword))
        return SetAlertLines("wrong PassWord");
    Screen.AdminAuthorized = !Screen.AdminAuthorized;
    Screen.EnteredAdminPassword.clear();
    Screen.AdminPasswordField.Caption.clear();
    Screen.AuthorizeButton.Caption = Screen.AdminAuthorized ? "Authorized" : "Authorize";
    SetAlertLines(Screen.AdminAuthorized ? "User deletion allowed" : "User deletion prohibited");
}

void EditByArrowKey(WidgetRec& field) {
    BeginEdit(field);
    MessageBar.GuidanceHint = &field == &Screen.NewUserNameField ? "Type a User Name" : "Type the SonavoAdmin Password";
}

/// Up and Down walk through the rows, the name field and the password field.
bool MoveFocus(Key key) {
    if (key != Key::up && key != Key::down) return false;
    constexpr int nameStop = userSlotCount;
    constexpr int passwordStop = nameStop + 1;
    const auto row = std::ranges::find(Screen.Rows, KeyboardFocus.FocusedWidget, [](UserRowRec& r) { return &r.Name; });
    int stop = 0;
    if (row != Screen.Rows.end() || EditedField()) {
        const int from =
            EditedField() == &Screen.AdminPasswordField ? passwordStop : static_cast<int>(row - Screen.Rows.begin());
        stop = std::max(from + (key == Key::up ? -1 : 1), 0);
    }
    if (stop < nameStop) FocusRow(stop);
    if (stop == nameStop) EditByArrowKey(Screen.NewUserNameField);
    if (stop == passwordStop) EditByArrowKey(Screen.AdminPasswordField);
    if (stop > passwordStop) FinishEdit(EditEndEnum::elsewhere);
    return true;
}

void SuggestChoosing() {
    SetAlertLines("", "Click a user from the list to start the lessons", "or click \"Exit\" to quit the program");
}

FormRec CreateForm() {
    FormRec form{
        .Widgets = {&Screen.AboutButton},
        .StrayKey = {"Click a name or hit <Return> to start,", "or click in the field NewUser",
                     "or \"Exit\" to quit the program"},
        .OnKey = MoveFocus,
        .OnEditCancelled = SuggestChoosing,
    };
    form.StrayReturn = {"Click a name to start,", form.StrayKey.Line2, form.StrayKey.Line3};
    for (UserRowRec& row : Screen.Rows)
        form.Widgets.insert(form.Widgets.end(), {&row.Name, &row.Tessitura, &row.Delete});
    form.Widgets.insert(form.Widgets.end(),
                        {&Screen.NewUserNameField, &Screen.NewUserTessituraButton, &Screen.AddUserButton,
                         &Screen.AdminPasswordField, &Screen.AuthorizeButton, &Screen.ExitButton});
    return form;
}

const FormRec Form = CreateForm();

}  // namespace

void ResetUserSelection() { Screen = {}; }

void EnterUserSelection() {
    CreateUserRows();
    FocusRow(0);
    SetAlertLines("", "Select a user by clicking on its name", "or click in the New User Field to add a new User");
}

void DisplayUserSelection() {
    if (!ServeInput(Form)) return;
    BeginFrame();
    DrawTutorFrame(TutorFrame());
    DrawRule(25, 985, 675);
    DrawTitledBox("User Management: Click your Name from the list or add a new user", {25, 983, 338, 610});
    DrawTitledBox("Control:", {345, 983, 130, 178});
    DrawLabels(labels);
    DrawForm(Form);
    DrawMessageBar(iconChoose, "Make your Choice: Select a User or Add a new User");
    EndFrame();
}

}  // namespace sonavo
