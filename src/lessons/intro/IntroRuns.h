/// The two runs of the general introduction: clapping a steady beat, and counting a waltz with its accents.
#pragma once

namespace sonavo {

/// As at the program's start: the beat run comes first, and no count-off has been given. The pause after a count-off
/// outlasts a visit, so the lesson's entry leaves it alone.
void ResetIntroRuns();

/// The mean of the absolute samples that the latest run has heard.
double MeanRunLevel();

}  // namespace sonavo
