/// Six pages on how the current user has sung each note and timed each length.
#pragma once

namespace sonavo {

void EnterStatistics();
void DisplayStatistics();

}  // namespace sonavo
