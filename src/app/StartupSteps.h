/// What is loaded once and kept for the whole run, cut into steps short enough to show progress between them.
#pragma once

#include <functional>
#include <vector>

namespace sonavo {

std::vector<std::function<void()>> StartupSteps();

/// Reads the learners' records, if there are any. False when there are none, for a first use. A score file that is
/// missing or damaged beside sound users is made afresh, and the log says so.
bool LoadRecords();

/// The user selection, or first use when there are no records.
void OpenFirstScreen(bool haveRecords);

}  // namespace sonavo
