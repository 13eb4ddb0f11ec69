/// The start-up loader: one loading step a frame behind a progress bar.
#pragma once

namespace sonavo {

/// As at the program's start: no step done yet.
void ResetStartup();
void EnterStartup();
void DisplayStartup();

}  // namespace sonavo
