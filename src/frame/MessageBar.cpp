#include "frame/MessageBar.h"

#include <array>
#include <optional>
#include <utility>

#include "frame/Text.h"
#include "frame/Textures.h"

namespace sonavo {
namespace {

constexpr int iconArchive = 8;
constexpr int iconSize = 80;
constexpr int barLeft = 5;
constexpr int barBottom = 3;
constexpr int barTop = 87;
constexpr int textLeft = 129;
constexpr int titleY = 68;
constexpr int lowestRowY = 8;
constexpr int rowHeight = 15;
constexpr Color barColor{0.995, 0.98, 0.945};
constexpr Color alertBarColor{1, 0.93, 0.9};
constexpr Color hintColor{0.2, 0.25, 0.5};

std::array<Texture, iconCount> MessageIconTextures;
std::optional<MessageLinesRec> CarriedAlert;

/// Writes downward from `y`, as far as there is room, and returns the y of the next row.
int DrawWrapped(std::string_view text, int right, int y) {
    for (const std::string& line : WrapText(text, (right - textLeft) / characterWidth)) {
        if (y >= lowestRowY) DrawText(line, textLeft, y);
        y -= rowHeight;
    }
    return y;
}

void DrawPanel(MessageIconEnum icon, int right, Color fill, Color outline) {
    const Rect panel{barLeft, right, barBottom, barTop};
    SetColor(fill);
    FillRect(panel, outlineDepth + 0.5);
    SetColor(outline);
    DrawOutline(panel, outlineDepth);
    DrawPicture(MessageIconTextures[icon], Rect::At(26, barBottom + 2, iconSize, iconSize), outlineDepth);
}

void DrawAlert(int right) {
    DrawPanel(iconAlert, right, alertBarColor, alertRed);
    SetColor(alertRed);
    int y = titleY;
    const MessageLinesRec& lines = MessageBar.MessageLines;
    for (const auto* line : {&lines.Line1, &lines.Line2, &lines.Line3}) {
        y = DrawWrapped(*line, right, y);
    }
    SetColor(black);
    DrawWrapped("Click anywhere to dismiss Alert>", right, std::min(y, lowestRowY));
}

void DrawBar(MessageIconEnum icon, std::string_view title, int right) {
    if (AlertIsShown()) return DrawAlert(right);
    DrawPanel(icon, right, barColor, frameGreen);
    SetColor(black);
    int y = DrawWrapped(title, right, titleY);
    SetColor(hintColor);
    const MessageBarRec& bar = MessageBar;
    for (const auto* line : {&bar.PointerHint, &bar.GuidanceHint, &bar.MessageLines.Line2, &bar.MessageLines.Line3}) {
        y = DrawWrapped(*line, right, y);
    }
}

}  // namespace

void SetAlertLines(std::string line1, std::string line2, std::string line3) {
    ShowAlert({std::move(line1), std::move(line2), std::move(line3)});
}

void ShowAlert(MessageLinesRec lines, std::function<void()> followUp) {
    MessageBar.MessageLines = std::move(lines);
    MessageBar.AlertFollowUp = std::move(followUp);
}

void CarryAlertToNextScreen(MessageLinesRec lines) { CarriedAlert = std::move(lines); }

void RaiseCarriedAlert() {
    if (CarriedAlert) ShowAlert(*std::exchange(CarriedAlert, std::nullopt));
}

void ClearMessageBar() { MessageBar = {}; }

void ResetMessageBar() {
    ClearMessageBar();
    CarriedAlert.reset();
    MessageIconTextures = {};
}

void LoadMessageIcons() {
    OpenImageArchive(iconArchive);
    LoadNextTextures(MessageIconTextures, iconSize, iconSize);
    CloseImageArchive();
}

void DrawMessageBar(MessageIconEnum icon, std::string_view title) { DrawBar(icon, title, windowWidth - barLeft); }

void DrawMessageBarMedium(MessageIconEnum icon, std::string_view title) { DrawBar(icon, title, 589); }

void DrawMessageBarNarrow(MessageIconEnum icon, std::string_view title) { DrawBar(icon, title, 439); }

}  // namespace sonavo
