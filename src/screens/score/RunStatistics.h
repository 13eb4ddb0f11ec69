/// What a finished run adds to a learner's statistics.
#pragma once

#include "users/Users.h"

namespace sonavo {

/// Adds the take's pitches or its timing, as the type of the exercise asks.
void AddRunToStatistics(UserRec& user);

}  // namespace sonavo
