#include "frame/Text.h"

#include <algorithm>

namespace sonavo {
namespace {

void DrawAt(FontEnum font, std::string_view text, double x, double y, double depth) {
    if (!text.empty()) DrawBitmapText(font, text, {x, y + 1}, depth);
}

}  // namespace

void DrawText(std::string_view text, double x, double y) { DrawAt(FontEnum::regular, text, x, y, textDepth); }

void DrawTextFront(std::string_view text, double x, double y) { DrawAt(FontEnum::regular, text, x, y, frontTextDepth); }

void DrawTextBack(std::string_view text, double x, double y) { DrawAt(FontEnum::regular, text, x, y, backTextDepth); }

void DrawTextLarge(std::string_view text, double x, double y) { DrawAt(FontEnum::large, text, x, y, textDepth); }

void DrawTextWithin(std::string_view text, double x, double y, double width) {
    const FontEnum font = BitmapTextWidth(FontEnum::regular, text) <= width ? FontEnum::regular : FontEnum::narrow;
    while (!text.empty() && BitmapTextWidth(font, text) > width) text.remove_suffix(1);
    DrawAt(font, text, x, y, textDepth);
}

void DrawUnderscores(int count, double x, double y) { DrawText(std::string(std::max(count, 0), '_'), x, y); }

void DrawLabels(std::span<const LabelRec> labels, Color color) {
    SetColor(color);
    for (const LabelRec& label : labels) DrawText(label.Text, label.X, label.Y);
}

void DrawTitledBox(std::string_view title, Rect area) {
    SetColor(frameGreen);
    DrawText(title, area.X1 + 5, area.Y2 + 7);
    DrawOutline(area, outlineDepth);
}

void DrawRule(int x1, int x2, int y) {
    SetColor(ruleOlive);
    DrawLine({x1, y}, {x2, y}, outlineDepth);
}

std::vector<std::string> WrapText(std::string_view text, std::size_t columns) {
    std::vector<std::string> lines;
    while (text.size() > columns) {
        const std::size_t blank = text.rfind(' ', columns);
        const bool atBlank = blank != std::string_view::npos && blank > 0;
        lines.emplace_back(text.substr(0, atBlank ? blank : columns));
        text.remove_prefix(atBlank ? blank + 1 : columns);
    }
    if (!text.empty()) lines.emplace_back(text);
    return lines;
}

}  // namespace sonavo
