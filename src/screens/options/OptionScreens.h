/// The screens on which the learner sets the options: before a run, and before its replay.
#pragma once

namespace sonavo {

/// Every visit starts from the lesson's standard options.
void EnterExerciseOptions();
void DisplayExerciseOptions();

/// A visit from the score page starts from the standard options, with nothing playing along. One from the replay keeps
/// what the learner has set.
void EnterReplayOptions();
void DisplayReplayOptions();

}  // namespace sonavo
