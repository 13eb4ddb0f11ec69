#include "frame/PopupMenu.h"

#include <algorithm>
#include <optional>

#include "frame/MessageBar.h"
#include "frame/Text.h"
#include "frame/TextEdit.h"

namespace sonavo {
namespace {

constexpr int itemPitch = 22;
constexpr double panelDepth = 1.5;
constexpr double highlightDepth = 1.2;
constexpr double itemTextDepth = 1;

struct PopupMenuRec {
    WidgetRec* Button = nullptr;
    std::optional<int> HoverIndex;
};

PopupMenuRec PopupMenu;

const std::vector<std::string>& Items() { return PopupMenu.Button->Menu.Items; }

/// The items touch one another, so that the pointer is never between two, and are as wide as the longest needs.
Rect ItemArea(int index) {
    const Rect button = PopupMenu.Button->Area;
    double width = button.Width();
    for (const std::string& item : Items()) {
        width = std::max(width, static_cast<double>(item.size()) * characterWidth + 2 * textInset);
    }
    return Rect::At(button.X1, button.Y1 - itemPitch * (index + 1) - 1.5, width, itemPitch);
}

std::optional<int> ItemAt(Point pointer) {
    for (int i = 0; i < std::ssize(Items()); ++i) {
        if (ItemArea(i).Contains(pointer)) return i;
    }
    return std::nullopt;
}

void Choose(int item) {
    PopupMenu.Button->Caption = Items()[item];
    const auto choose = PopupMenu.Button->Menu.Choose;
    ClosePopupMenu();
    if (choose) choose(item);
}

}  // namespace

void ResetPopupMenu() { PopupMenu = {}; }

bool PopupOpen() { return PopupMenu.Button != nullptr; }

void OpenPopupMenu(WidgetRec& button) {
    PopupMenu = {&button};
    MessageBar.GuidanceHint = button.Menu.Guidance;
}

void ClosePopupMenu() {
    if (!PopupOpen()) return;
    PopupMenu.Button->State = stateNormal;
    PopupMenu = {};
    MessageBar.GuidanceHint.clear();
}

void ServePopupMenu(const InputRec& input) {
    if (input.Kind == InputKindEnum::key) {
        if (input.PressedKey == Key::escape) ClosePopupMenu();
        return;
    }
    PopupMenu.HoverIndex = ItemAt(input.Pointer);
    const bool press = input.Kind == InputKindEnum::press;
    const bool release = input.Kind == InputKindEnum::release;
    if (PopupMenu.HoverIndex) {
        if (release && !input.RightButton) Choose(*PopupMenu.HoverIndex);
    } else if (PopupMenu.Button->Area.Contains(input.Pointer)) {
        if (press) ClosePopupMenu();
    } else if (press || release) {
        KeyboardFocus.FocusedWidget = nullptr;
        ClosePopupMenu();
    }
}

void DrawPopupMenu() {
    if (!PopupOpen()) return;
    const int count = static_cast<int>(Items().size());
    const Rect panel{ItemArea(0).X1, ItemArea(0).X2, ItemArea(count - 1).Y1 - 0.5, ItemArea(0).Y2 + 0.5};
    SetColor({0.36, 0.29, 0.22});
    DrawOutline(panel, highlightDepth);
    SetColor({1, 0.99, 0.96, 0.98});
    FillRect(panel, panelDepth);
    SetColor(black.WithAlpha(0.18));
    FillRect(panel.Moved(4, -4), panelDepth);
    for (int i = 0; i < count; ++i) {
        const Rect area = ItemArea(i);
        SetColor({0.98, 0.8, 0.55});
        if (i == PopupMenu.HoverIndex) FillRect(area, highlightDepth);
        SetColor(Items()[i] == PopupMenu.Button->Caption ? frameGreen : black);
        DrawBitmapText(FontEnum::regular, Items()[i], {area.X1 + textInset, area.Y1 + 6.5}, itemTextDepth);
    }
}

}  // namespace sonavo
