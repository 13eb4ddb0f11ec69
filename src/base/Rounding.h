/// Real numbers to integers. Both saturate and take NaN to 0, so that no input is undefined behaviour.
#pragma once

#include <algorithm>
#include <climits>
#include <cmath>

namespace sonavo {

/// Drops the fraction.
inline int Trunc(double value) {
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

/// The nearest integer; halves go to the even neighbour.
inline int Nearest(double value) { return Trunc(std::rint(value)); }

/// The remainder in 0..divisor - 1, also for a negative value.
constexpr int FloorMod(int value, int divisor) { return (value % divisor + divisor) % divisor; }

}  // namespace sonavo
