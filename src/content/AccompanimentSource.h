/// Puts a lesson's accompaniment on its sound source, stopped and ready to play.
#pragma once

namespace sonavo {

/// Loads what PrepareAccompaniment gives. When it gives nothing, the result is false and the learner has been taken
/// back to the lesson list with an alert.
bool LoadAccompaniment(int lesson, int beatsPerMinute, int halfSteps);

/// Loads the recording that a learner may have put into a favourite's folder. False when there is none.
bool LoadRecordedAccompaniment(int lesson);

}  // namespace sonavo
