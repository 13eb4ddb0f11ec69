/// The colours in which scores are shown.
#pragma once

#include "frame/Globals.h"
#include "frame/Palette.h"
#include "users/Scores.h"

namespace sonavo {

constexpr Color scoreBlue{0, 0, 1};

constexpr Color GradeColor(int grade) {
    constexpr Color colors[] = {scoreBlue, scoreBlue, {0, 0.753, 0}, {0.65, 0.65, 0}, {1, 0, 0}};
    return colors[grade];
}

/// For the name of whoever holds a lesson's high score.
inline Color HolderColor(const GradedScoreRec& best) {
    return best.UserId == CurrentUser.CurrentUserId ? black : GradeColor(best.Grade);
}

}  // namespace sonavo
