/// The input handling of every screen: alerts, the pop-up, editing, hit tests and hints, fed by the screen's widgets.
///
/// The window only queues input. A screen serves the queue at the start of its tick, so actions run inside a tick, in
/// the order the learner gave them, and none is lost however fast they come:
///
///     WidgetRec CloseButton = DefaultButton("Close", {620, 683, 158, 176}, Close, ClickTo("return"));
///     const FormRec Form{.Widgets = {&CloseButton}, .StrayKey = {"Click \"Close\""}};
///
///     void EnterAbout() { KeyboardFocus.FocusedWidget = &CloseButton; }
///
///     void DisplayAbout() {
///         if (!ServeInput(Form)) return;
///         BeginFrame();
///         DrawLabels(labels);
///         DrawForm(Form);
///         DrawMessageBar(iconInformation, "About");
///         EndFrame();
///     }
#pragma once

#include <functional>
#include <vector>

#include "frame/MessageBar.h"
#include "frame/Screens.h"
#include "frame/Text.h"
#include "frame/TextEdit.h"
#include "frame/Widget.h"
#include "platform/Window.h"

namespace sonavo {

/// The widgets that answer at one time. A screen whose live widgets change has a form for each state.
struct FormRec {
    /// In Tab order. They outlive the visit; an action may assign new contents to them.
    std::vector<WidgetRec*> Widgets;
    /// Shown for a key that means nothing here.
    MessageLinesRec StrayKey;
    /// Shown in its place, unless empty, for Return when the focused widget does not answer it.
    MessageLinesRec StrayReturn;
    /// Sees each key first, unless an alert or the pop-up is shown, and returns whether it has dealt with it.
    std::function<bool(Key key)> OnKey;
    /// After Escape has abandoned an edit.
    std::function<void()> OnEditCancelled;
};

/// For a form's list, from a table of widgets.
std::vector<WidgetRec*> AddressesOf(auto& widgets) {
    std::vector<WidgetRec*> addresses;
    for (WidgetRec& widget : widgets) addresses.push_back(&widget);
    return addresses;
}

/// Serves the queued input. False when an action has left the screen, which then has nothing more to do in this tick.
bool ServeInput(const FormRec& form);

/// Serves input up to and including the first that runs a widget's action, and says whether there was one. For screens
/// whose actions change their state, and with it their form.
bool ServeOneAction(const FormRec& form);

/// The widgets, and the pop-up if it is open.
void DrawForm(const FormRec& form);

void QueueInput(const InputRec& input);

/// Forgets the queue, the focus, the pop-up and the edit.
void ResetScreenDriver();

}  // namespace sonavo
