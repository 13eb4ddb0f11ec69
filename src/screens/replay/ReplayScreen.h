/// Plays the last take back beside its score. It can be paused, and its cursor dragged to any point.
#pragma once

namespace sonavo {

/// As the program starts: no take loaded. Touches no device.
void ResetReplay();
void EnterReplay();
void DisplayReplay();

}  // namespace sonavo
