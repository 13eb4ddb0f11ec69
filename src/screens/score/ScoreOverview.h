/// The page after a run: its score, how that compares, and what Purrin thinks of it.
#pragma once

namespace sonavo {

/// Does the run's book-keeping.
void EnterScoreOverview();
void DisplayScoreOverview();

}  // namespace sonavo
