#include "scoreview/Marks.h"

#include <array>
#include <cmath>

#include "frame/Text.h"

namespace sonavo {
namespace {

constexpr double arrowHeadLength = 12;
constexpr double arrowHeadHalfWidth = 5;

constexpr Color red{1, 0, 0};

/// By `ArrowColorEnum`.
constexpr Color arrowColors[] = {black, red, {0, 1, 0}, {1, 1, 0}, {0.8, 0.4, 0.6}, {0, 0.55, 0}, {0.8, 0.8, 0}};

}  // namespace

void DrawArrow(ArrowColorEnum color, int x1, int y1, int x2, int y2, int width) {
    const double length = std::hypot(x2 - x1, y2 - y1);
    if (length == 0) return;
    const double alongX = (x2 - x1) / length;
    const double alongY = (y2 - y1) / length;
    const Point neck{x2 - alongX * arrowHeadLength, y2 - alongY * arrowHeadLength};
    const Point left{neck.X - alongY * arrowHeadHalfWidth, neck.Y + alongX * arrowHeadHalfWidth};
    const Point right{neck.X + alongY * arrowHeadHalfWidth, neck.Y - alongX * arrowHeadHalfWidth};

    SetColor(arrowColors[static_cast<int>(color)]);
    DrawLine({x1, y1}, neck, outlineDepth, width);
    FillPolygon(std::array{left, right, Point{x2, y2}}, outlineDepth);
}

void DrawRedCross(int x1, int y1, int x2, int y2) {
    SetColor(red);
    DrawLine({x1, y1}, {x2, y2}, outlineDepth, 2);
    DrawLine({x1, y2}, {x2, y1}, outlineDepth, 2);
}

}  // namespace sonavo
