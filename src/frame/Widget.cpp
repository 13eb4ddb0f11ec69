#include "frame/Widget.h"

#include <algorithm>
#include <array>
#include <utility>

#include "frame/Screens.h"
#include "frame/Text.h"
#include "frame/TextEdit.h"

namespace sonavo {
namespace {

constexpr double fillDepth = 5.8;
constexpr double markDepth = 5.5;
constexpr Color edgeColor{0.36, 0.29, 0.22};
constexpr Color focusColor{0.9, 0.45, 0.1};
constexpr Color captionColor{0.14, 0.11, 0.09};
constexpr Color tickColor{0.1, 0.45, 0.1};

Color FillOf(const WidgetRec& widget) {
    if (widget.Kind == widgetYellowBox) return {1, 0.87, 0.1, 0.75};
    if (widget.Kind == widgetGreenBox) return {0.45, 0.8, 0.4};
    if (widget.State == statePressed) return {0.74, 0.67, 0.56};
    if (widget.State == stateHover) return {1, 0.95, 0.78};
    return widget.Kind == widgetButton || widget.Kind == widgetPopupButton ? Color{0.89, 0.83, 0.72} : white;
}

/// Behind a caption the cross is pale, so that the words stay legible.
void DrawTick(const WidgetRec& box) {
    const Rect inner = box.Area.Inset(3);
    if (box.Ticked()) {
        SetColor(box.Caption.empty() ? tickColor : Color{0.5, 0.78, 0.45});
        DrawLine({inner.X1, inner.Y1}, {inner.X2, inner.Y2}, markDepth, 2);
        DrawLine({inner.X1, inner.Y2}, {inner.X2, inner.Y1}, markDepth - 0.1, 2);
    } else {
        SetColor({0.8, 0.76, 0.68});
        for (const double x : {inner.X1 - 1, inner.X2 + 1}) DrawLine({x, inner.Y1 + 1}, {x, inner.Y2}, markDepth);
    }
}

void DrawSliderMarker(const WidgetRec& slider) {
    const Rect area = slider.Area;
    const double x = area.X1 + std::clamp<double>(slider.OffsetX, 0, area.Width());
    SetColor({0.98, 0.8, 0.55});
    FillRect({area.X1 + 1, x, area.Y1 + 1, area.Y2}, markDepth);
    SetColor(edgeColor);
    FillRect({x - 2, x + 3, area.Y1 - 2, area.Y2 + 3}, markDepth - 0.1);
}

/// The arrow's half width, and its centre's distance from the right edge.
constexpr double arrowHalfWidth = 4;
constexpr double arrowInset = 7;
/// A pop-up button's caption ends this far from the right edge, clear of the arrow.
constexpr double arrowRoom = arrowInset + arrowHalfWidth + 2;

void DrawMenuArrow(const WidgetRec& button) {
    const double x = button.Area.X2 - arrowInset;
    const double y = button.Area.Center().Y;
    SetColor(edgeColor);
    FillPolygon(std::array<Point, 3>{{{x - arrowHalfWidth, y + 3}, {x + arrowHalfWidth, y + 3}, {x, y - 2}}},
                markDepth);
}

void DrawFieldText(const WidgetRec& field) {
    constexpr int blinkFrames = 4;
    const FieldViewRec view = ViewOfField(field);
    DrawText(view.Text, field.Area.X1 + textInset, field.Area.Y1 + 3);
    if (!view.Cursor || Visit.FrameCounter / blinkFrames % 2 == 0) return;
    const double x = field.Area.X1 + textInset + characterWidth * *view.Cursor;
    DrawLine({x, field.Area.Y1 + 2}, {x, field.Area.Y2 - 1}, textDepth);
}

}  // namespace

HintRec ClickTo(std::string_view purpose, std::string_view held) {
    return {"Click to " + std::string(purpose), "Release Button to " + std::string(held.empty() ? purpose : held)};
}

WidgetRec Button(std::string caption, Rect area, std::function<void()> action, HintRec hint) {
    return {widgetButton, std::move(caption), area, std::move(action), std::move(hint)};
}

WidgetRec DefaultButton(std::string caption, Rect area, std::function<void()> action, HintRec hint) {
    return {widgetButton, std::move(caption), area, std::move(action), std::move(hint), true};
}

WidgetRec CheckBox(std::string caption, Rect area, bool ticked, std::function<void()> action, HintRec hint) {
    WidgetRec box{widgetCheckBox, std::move(caption), area, std::move(action), std::move(hint)};
    box.SetTicked(ticked);
    return box;
}

WidgetRec PopupButton(std::string caption, Rect area, MenuRec menu, HintRec hint) {
    WidgetRec button{widgetPopupButton, std::move(caption), area, {}, std::move(hint)};
    button.Menu = std::move(menu);
    return button;
}

WidgetRec TextField(std::string caption, Rect area, FieldRec field, HintRec hint) {
    WidgetRec widget{widgetTextField, std::move(caption), area, {}, std::move(hint)};
    widget.Field = std::move(field);
    return widget;
}

WidgetRec PasswordField(Rect area, FieldRec field, HintRec hint) {
    WidgetRec widget = TextField({}, area, std::move(field), std::move(hint));
    widget.Kind = widgetPasswordField;
    widget.Field.StartsEmpty = true;
    return widget;
}

WidgetRec Slider(Rect area, std::function<void()> press, std::function<void()> release, HintRec hint) {
    return {widgetSliderX, {}, area, std::move(release), std::move(hint), false, std::move(press)};
}

void DrawWidget(const WidgetRec& widget) {
    const bool focused = &widget == KeyboardFocus.FocusedWidget;
    SetColor(focused ? focusColor : edgeColor);
    DrawOutline(widget.Area, fillDepth, focused ? 2 : 1);
    SetColor(FillOf(widget));
    FillRect(widget.Area, fillDepth);
    if (widget.Kind == widgetCheckBox) DrawTick(widget);
    if (widget.Kind == widgetSliderX) DrawSliderMarker(widget);
    if (widget.Kind == widgetPopupButton) DrawMenuArrow(widget);
    SetColor(captionColor);
    if (widget.IsField()) return DrawFieldText(widget);
    const Rect area = widget.Area;
    const double right = widget.Kind == widgetPopupButton ? arrowRoom : 2;
    DrawTextWithin(widget.Caption, area.X1 + textInset, area.Y1 + textInset, area.Width() - textInset - right);
}

}  // namespace sonavo
