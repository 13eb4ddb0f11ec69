/// The two runs of the general introduction: clapping a steady beat, and counting a waltz with its accents.
#pragma once

namespace sonavo {

/// The mean of the absolute samples that the latest run has heard.
double MeanRunLevel();

}  // namespace sonavo
