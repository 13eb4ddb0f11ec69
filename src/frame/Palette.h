/// The colours that all screens share.
#pragma once

#include "platform/Geometry.h"

namespace sonavo {

constexpr Color backgroundColor{0.965, 0.933, 0.867};
constexpr Color black{0, 0, 0};
constexpr Color white{1, 1, 1};
/// Boxes and their titles.
constexpr Color frameGreen{0.1, 0.5, 0.1};
/// The rule under a screen's heading.
constexpr Color ruleOlive{0.5, 0.5, 0.1};
constexpr Color alertRed{0.75, 0.08, 0.08};

}  // namespace sonavo
