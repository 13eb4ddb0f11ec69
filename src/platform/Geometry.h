/// Places and colours in the window: pixels from the bottom left corner, y upward.
#pragma once

#include <type_traits>

namespace sonavo {

constexpr int windowWidth = 1124;
constexpr int windowHeight = 765;

template <typename T>
concept Coordinate = std::is_arithmetic_v<T>;

struct Point {
    double X = 0;
    double Y = 0;

    constexpr Point() = default;
    constexpr Point(Coordinate auto x, Coordinate auto y) : X(x), Y(y) {}
};

struct Rect {
    double X1 = 0;
    double X2 = 0;
    double Y1 = 0;
    double Y2 = 0;

    constexpr Rect() = default;
    constexpr Rect(Coordinate auto x1, Coordinate auto x2, Coordinate auto y1, Coordinate auto y2)
        : X1(x1), X2(x2), Y1(y1), Y2(y2) {}

    /// By its bottom left corner and its size.
    static constexpr Rect At(double x, double y, double width, double height) { return {x, x + width, y, y + height}; }

    constexpr double Width() const { return X2 - X1; }
    constexpr double Height() const { return Y2 - Y1; }
    constexpr Point Center() const { return {(X1 + X2) / 2, (Y1 + Y2) / 2}; }
    /// The edges are outside.
    constexpr bool Contains(Point p) const { return X1 < p.X && p.X < X2 && Y1 < p.Y && p.Y < Y2; }
    constexpr Rect Moved(double dx, double dy) const { return {X1 + dx, X2 + dx, Y1 + dy, Y2 + dy}; }
    constexpr Rect Inset(double margin) const { return {X1 + margin, X2 - margin, Y1 + margin, Y2 - margin}; }
};

/// Components run from 0 to 1. With an alpha below 1, what was drawn before shows through.
struct Color {
    double Red = 0;
    double Green = 0;
    double Blue = 0;
    double Alpha = 1;

    constexpr Color WithAlpha(double alpha) const { return {Red, Green, Blue, alpha}; }
    constexpr bool operator==(const Color&) const = default;
};

}  // namespace sonavo
