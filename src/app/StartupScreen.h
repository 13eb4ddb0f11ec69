/// The start-up loader: one loading step a frame behind a progress bar.
#pragma once

namespace sonavo {

void EnterStartup();
void DisplayStartup();

}  // namespace sonavo
