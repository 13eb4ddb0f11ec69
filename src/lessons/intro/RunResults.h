/// What the general introduction makes of the take of its two runs.
#pragma once

#include <optional>

namespace sonavo {

enum class BeatResultEnum { tooNoisy, nothingHeard, tooSoft, offTheBeat, passed, fantastic };

/// `meanLevel` is the mean of the take's absolute samples. Once the claps are loud enough to be timed, it also sets
/// `Totals.OnBeatScore`, which then includes the last note.
BeatResultEnum JudgeBeatRun(double meanLevel);

enum class WaltzResultEnum { tooQuiet, noAccent, noNormalNote, passed };

WaltzResultEnum JudgeWaltzRun();

// The first tick in which a note without and with an accent had the right loudness.
std::optional<int> FirstNormalTick();
std::optional<int> FirstAccentTick();

}  // namespace sonavo
