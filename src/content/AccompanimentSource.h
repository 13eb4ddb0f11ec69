/// Puts a lesson's accompaniment on its sound source, stopped and ready to play. When that cannot be done for a
/// favourite, the result is false and the learner has been taken back to the lesson list with an alert.
#pragma once

namespace sonavo {

/// Loads the rendering for this tempo and transposition.
bool LoadAccompaniment(int lesson, int beatsPerMinute, int halfSteps);

/// For a song just loaded. A recording that the learner has put into a favourite's folder replaces the rendering.
bool LoadOriginalAccompaniment(int lesson, int beatsPerMinute);

}  // namespace sonavo
