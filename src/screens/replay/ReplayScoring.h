/// Judges the recorded take again with the options now in force, from what the run's analysis found in each tick.
#pragma once

namespace sonavo {

/// Back to before the first tick, with nothing played and nothing scored. The take is left alone.
void RewindReplay();

/// Moves on by one tick, which the take must have.
void EvaluateReplayBlock();

bool ReplayIsOver();

/// Leaves song, totals and view as playing up to that tick would, without a sound.
void SeekReplay(int tick);

}  // namespace sonavo
