/// The zigzag above the staves that a conductor's hand would draw: high on the beats, low between them.
#pragma once

#include <vector>

namespace sonavo {

constexpr int countCurveHeight = 30;

struct CountCurvePointRec {
    int TimeMs = 0;
    int SpacingMs = 0;
    int Height = 0;     ///< Pixels, up to `countCurveHeight`.
    bool Done = false;  ///< The clock has passed the point.
    bool operator==(const CountCurvePointRec&) const = default;
};

/// Fills `View.CountCurve`: one point for each counting position from the start of the song to the right edge of the
/// view, in order of time.
void ComputeCountCurve();

}  // namespace sonavo
