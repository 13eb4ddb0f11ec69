/// The run of an exercise: warm-up, count-off, then listening to and singing or clapping one part after the other.
#pragma once

namespace sonavo {

/// Starts from nothing: no total, tick or sample of an earlier run remains.
void EnterExercise();

void DisplayExercise();

}  // namespace sonavo
