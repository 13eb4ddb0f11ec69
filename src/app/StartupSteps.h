/// What is loaded once and kept for the whole run, cut into steps short enough to show progress between them.
#pragma once

#include <functional>
#include <vector>

namespace sonavo {

std::vector<std::function<void()>> StartupSteps();

/// Reads the learners' records, if there are any. False when there are none, for a first use, and the log says why and
/// what first use will keep. Beside sound users, the damaged records of the score file start afresh, a missing one is
/// made afresh, and the log says so.
bool LoadRecords();

/// The user selection, or first use when there are no records.
void OpenFirstScreen(bool haveRecords);

}  // namespace sonavo
