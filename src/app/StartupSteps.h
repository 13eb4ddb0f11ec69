/// What is loaded once and kept for the whole run, cut into steps short enough to show progress between them.
#pragma once

#include <functional>
#include <vector>

namespace sonavo {

std::vector<std::function<void()>> StartupSteps();

/// Reads the learners' records, if there are any, and selects the screen that follows the loading.
void OpenFirstScreen();

}  // namespace sonavo
