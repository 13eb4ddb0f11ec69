/// Texts in the current colour, and the labels and boxes that screens are laid out with.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "frame/Palette.h"
#include "platform/Drawing.h"

namespace sonavo {

/// Of the regular font.
constexpr int characterWidth = 9;

constexpr double frontTextDepth = 2;
constexpr double textDepth = 5;
constexpr double outlineDepth = 6;
constexpr double backTextDepth = 11;

void DrawText(std::string_view text, double x, double y);
void DrawTextFront(std::string_view text, double x, double y);
void DrawTextBack(std::string_view text, double x, double y);
void DrawTextLarge(std::string_view text, double x, double y);
/// In the narrow font when the regular one would take more than `width` pixels; cut short when that does too.
void DrawTextWithin(std::string_view text, double x, double y, double width);
void DrawUnderscores(int count, double x, double y);

struct LabelRec {
    std::string_view Text;
    int X = 0;
    int Y = 0;
};

void DrawLabels(std::span<const LabelRec> labels, Color color = black);

/// A green outline with its title above the top left corner.
void DrawTitledBox(std::string_view title, Rect area);

/// The level line under a heading.
void DrawRule(int x1, int x2, int y);

/// Breaks at blanks into lines of at most `columns` characters; a longer word is split.
std::vector<std::string> WrapText(std::string_view text, std::size_t columns);

}  // namespace sonavo
