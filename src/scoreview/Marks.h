/// The marks with which a narrated lesson points at the score.
#pragma once

namespace sonavo {

enum class ArrowColorEnum { black, red, green, yellow, rose, darkGreen, darkYellow };

/// From (x1, y1) to its head at (x2, y2).
void DrawArrow(ArrowColorEnum color, int x1, int y1, int x2, int y2, int width);

/// Strikes out a box with its two diagonals.
void DrawRedCross(int x1, int y1, int x2, int y2);

}  // namespace sonavo
