/// The controls of a screen: what each looks like, says and does. The screen driver brings them to life.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"

namespace sonavo {

enum WidgetKindEnum {
    widgetButton,
    widgetCheckBox,
    widgetSliderX,
    widgetPopupButton,
    widgetTextField,
    widgetPasswordField,
    widgetYellowBox,  ///< A button that is marked as chosen.
    widgetGreenBox,   ///< A button that is marked as right.
};

enum WidgetStateEnum { stateNormal, stateHover, statePressed };

/// The pointer hint while the pointer rests on a widget, and while a button is held on it.
struct HintRec {
    std::string Hover;
    std::string Held;
};

/// "Click to " and "Release Button to " before the same words, or before `held` where they differ.
HintRec ClickTo(std::string_view purpose, std::string_view held = {});

struct MenuRec {
    std::vector<std::string> Items;
    std::string Guidance;
    /// The button's caption is the chosen item's by then.
    std::function<void(int item)> Choose;
};

/// How an entry was accepted: by a key, or by a click beside the field.
enum class EditEndEnum { enter, tab, elsewhere };

struct FieldRec {
    /// Whether the character may be typed into a field that holds `text`.
    std::function<bool(char character, std::string_view text)> Accepts;
    std::string Guidance;
    /// May raise an alert, move the focus or begin another edit. Unless it raises an alert or begins an edit, Tab goes
    /// on to the form's next field.
    std::function<void(const std::string& text, EditEndEnum end)> Finish;
    std::size_t MaxLength = 127;
    /// A password field always does.
    bool StartsEmpty = false;
};

struct WidgetRec {
    WidgetKindEnum Kind = widgetButton;
    std::string Caption;
    Rect Area;
    /// On a release of the left button over the widget. A check box has flipped by then.
    std::function<void()> Action;
    HintRec Hint;
    /// Return does the Action while the widget has the focus.
    bool AnswersReturn = false;
    /// When the left button goes down on the widget, and on a slider while it is dragged too.
    std::function<void()> Press;
    /// A check box shows a cross when it is 0.
    int Checked = 1;
    /// The pointer's distance from the left edge at the last press, drag or release; where a slider has its marker.
    int OffsetX = 0;
    WidgetStateEnum State = stateNormal;
    MenuRec Menu;
    FieldRec Field;
    /// The Action leaves the screen. An entry under way is taken as it stands, and a refusal of it holds no one back.
    bool Leaves = false;

    bool Ticked() const { return Checked == 0; }
    void SetTicked(bool ticked) { Checked = ticked ? 0 : 1; }
    bool IsField() const { return Kind == widgetTextField || Kind == widgetPasswordField; }
};

WidgetRec Button(std::string caption, Rect area, std::function<void()> action, HintRec hint);
/// A button that answers Return.
WidgetRec DefaultButton(std::string caption, Rect area, std::function<void()> action, HintRec hint);
WidgetRec CheckBox(std::string caption, Rect area, bool ticked, std::function<void()> action, HintRec hint);
WidgetRec PopupButton(std::string caption, Rect area, MenuRec menu, HintRec hint);
WidgetRec TextField(std::string caption, Rect area, FieldRec field, HintRec hint);
WidgetRec PasswordField(Rect area, FieldRec field, HintRec hint);
WidgetRec Slider(Rect area, std::function<void()> press, std::function<void()> release, HintRec hint);

struct KeyboardFocusRec {
    /// The widget that has the keyboard, or none.
    WidgetRec* FocusedWidget = nullptr;
    bool operator==(const KeyboardFocusRec&) const = default;
};

inline KeyboardFocusRec KeyboardFocus;

void DrawWidget(const WidgetRec& widget);

}  // namespace sonavo
