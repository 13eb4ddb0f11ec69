#include "frame/ScreenDriver.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "base/Rounding.h"
#include "frame/PopupMenu.h"

namespace sonavo {
namespace {

constexpr std::size_t longestQueue = 1024;

struct DriverRec {
    std::deque<InputRec> Queue;
    /// The one widget that has the hover or the pressed look.
    WidgetRec* PointedWidget = nullptr;
    /// The release of the click that raised an alert must not dismiss it unread.
    bool PressedDuringAlert = false;
    bool ActionRan = false;
};

DriverRec Driver;

/// Takes a copy, since the action may replace its own widget.
void Run(std::function<void()> action) {  // NOLINT(performance-unnecessary-value-param)
    Driver.ActionRan = Driver.ActionRan || action;
    if (action) action();
}

void PointAt(WidgetRec* widget, WidgetStateEnum state = stateNormal) {
    if (Driver.PointedWidget) Driver.PointedWidget->State = stateNormal;
    Driver.PointedWidget = widget;
    if (widget) widget->State = state;
}

/// The focus stays where it was, so that Return goes on to do what it did before the alert.
void DismissAlert() {
    const auto followUp = MessageBar.AlertFollowUp;
    ClearMessageBar();
    DropEdit();
    Run(followUp);
}

void ServeAlert(const InputRec& input) {
    const bool dismissingKey = input.PressedKey == Key::enter || input.PressedKey == Key::escape;
    if (input.Kind == InputKindEnum::key && dismissingKey) DismissAlert();
    if (input.Kind == InputKindEnum::release && Driver.PressedDuringAlert) DismissAlert();
}

void FocusNextEditField(const FormRec& form, const WidgetRec* after) {
    std::vector<WidgetRec*> ring = form.Widgets;
    const auto start = std::ranges::find(ring, after);
    if (start != ring.end()) std::ranges::rotate(ring, start + 1);
    const auto next = std::ranges::find_if(ring, &WidgetRec::IsField);
    if (next != ring.end()) BeginEdit(**next);
}

void ServeEditKey(const FormRec& form, const InputRec& input) {
    const WidgetRec* const field = EditedField();
    switch (input.PressedKey) {
        case Key::enter: return FinishEdit(EditEndEnum::enter);
        case Key::tab:
            FinishEdit(EditEndEnum::tab);
            if (!EditedField() && !AlertIsShown()) FocusNextEditField(form, field);
            return;
        case Key::escape: CancelEdit(); return Run(form.OnEditCancelled);
        default: return ApplyEditKey(input.PressedKey, input.Character);
    }
}

void ServeKey(const FormRec& form, const InputRec& input) {
    const Key key = input.PressedKey;
    SetAlertLines({});
    if (form.OnKey && form.OnKey(key)) return;
    if (EditedField()) return ServeEditKey(form, input);
    if (key == Key::enter) {
        const bool live = std::ranges::count(form.Widgets, KeyboardFocus.FocusedWidget) > 0;
        if (live && KeyboardFocus.FocusedWidget->AnswersReturn) return Run(KeyboardFocus.FocusedWidget->Action);
        return ShowAlert(form.StrayReturn.Line1.empty() ? form.StrayKey : form.StrayReturn);
    }
    constexpr Key silentKeys[] = {Key::left, Key::right, Key::up, Key::down, Key::other};
    if (std::ranges::count(silentKeys, key) == 0) ShowAlert(form.StrayKey);
}

WidgetRec* WidgetAt(const FormRec& form, Point pointer) {
    const auto hit = std::ranges::find_if(form.Widgets, [&](auto* w) { return w->Area.Contains(pointer); });
    return hit != form.Widgets.end() ? *hit : nullptr;
}

void ServeEditPointer(const FormRec& form, const InputRec& input) {
    if (input.Kind == InputKindEnum::hover) return;
    if (EditedField()->Area.Contains(input.Pointer)) return PlaceEditCursor(input.Pointer);
    if (input.Kind == InputKindEnum::release) return;
    FinishEdit(EditEndEnum::elsewhere);
    const WidgetRec* const target = WidgetAt(form, input.Pointer);
    if (!target || !target->Leaves || input.RightButton) return;
    // The field's check has put a refused value right; its alert and its new edit would only hold the learner here.
    if (AlertIsShown()) SetAlertLines({});
    DropEdit();
}

void PressWidget(WidgetRec& widget) {
    if (widget.Kind == widgetPopupButton) OpenPopupMenu(widget);
    Run(widget.Press);
}

void ReleaseWidget(WidgetRec& widget, Point pointer) {
    if (widget.Kind == widgetCheckBox) widget.SetTicked(!widget.Ticked());
    if (widget.IsField()) {
        BeginEdit(widget);
        PlaceEditCursor(pointer);
    }
    Run(widget.Action);
}

void ServeWidget(WidgetRec& widget, const InputRec& input) {
    if (input.Kind == InputKindEnum::hover) {
        PointAt(&widget, stateHover);
        MessageBar.PointerHint = widget.Hint.Hover;
        return;
    }
    PointAt(&widget, input.Kind == InputKindEnum::release ? stateNormal : statePressed);
    if (input.Kind == InputKindEnum::drag) MessageBar.PointerHint = widget.Hint.Held;
    if (input.RightButton) return;
    widget.OffsetX = Trunc(input.Pointer.X - widget.Area.X1);
    if (input.Kind == InputKindEnum::press) PressWidget(widget);
    if (input.Kind == InputKindEnum::drag && widget.Kind == widgetSliderX) Run(widget.Press);
    if (input.Kind == InputKindEnum::release) ReleaseWidget(widget, input.Pointer);
}

void ServePointer(const FormRec& form, const InputRec& input) {
    MessageBar.PointerHint.clear();
    MessageBar.GuidanceHint.clear();
    PointAt(nullptr);
    if (WidgetRec* const hit = WidgetAt(form, input.Pointer)) return ServeWidget(*hit, input);
    if (input.Kind == InputKindEnum::press) SetAlertLines({});
}

void Serve(const FormRec& form, const InputRec& input) {
    if (input.Kind == InputKindEnum::press) Driver.PressedDuringAlert = AlertIsShown();
    if (AlertIsShown()) return ServeAlert(input);
    if (PopupOpen()) return ServePopupMenu(input);
    if (input.Kind == InputKindEnum::key) return ServeKey(form, input);
    if (EditedField()) return ServeEditPointer(form, input);
    ServePointer(form, input);
}

void ServeQueue(const FormRec& form, bool untilAction) {
    const ScreenEnum screen = CurrentScreen;
    Driver.ActionRan = false;
    while (!Driver.Queue.empty() && CurrentScreen == screen && !(untilAction && Driver.ActionRan)) {
        const InputRec input = Driver.Queue.front();
        Driver.Queue.pop_front();
        Serve(form, input);
    }
}

}  // namespace

bool ServeInput(const FormRec& form) {
    const ScreenEnum screen = CurrentScreen;
    ServeQueue(form, false);
    return CurrentScreen == screen;
}

bool ServeOneAction(const FormRec& form) {
    ServeQueue(form, true);
    return Driver.ActionRan;
}

void DrawForm(const FormRec& form) {
    for (const WidgetRec* widget : form.Widgets) DrawWidget(*widget);
    DrawPopupMenu();
}

void QueueInput(const InputRec& input) {
    const bool motion = input.Kind == InputKindEnum::hover || input.Kind == InputKindEnum::drag;
    if (motion && !Driver.Queue.empty() && Driver.Queue.back().Kind == input.Kind) Driver.Queue.pop_back();
    if (Driver.Queue.size() < longestQueue) Driver.Queue.push_back(input);
}

void ResetScreenDriver() {
    // The widget that was pointed at may be gone with whatever made it, so it is forgotten, not touched.
    Driver = {};
    ClosePopupMenu();
    DropEdit();
    KeyboardFocus.FocusedWidget = nullptr;
}

}  // namespace sonavo
