#include "lessons/intro/RunResults.h"

#include <algorithm>
#include <cmath>

#include "base/Rounding.h"
#include "engine/Judge.h"
#include "engine/Song.h"
#include "engine/Take.h"
#include "engine/Timeline.h"
#include "lessons/narration/Claps.h"

namespace sonavo {
namespace {

constexpr int noisyRoomLevel = 8000;
constexpr int distinctClapPeak = 16000;

constexpr int hitsToPass = 5;
constexpr int hitsOfADrummer = 8;
constexpr int pointsOfADrummer = 55;

int PointsOfHit(int index) {
    constexpr int best = 10;
    return std::max(1, best - std::abs(Nearest(ClapLatenessMs(index) * best / ClapToleranceMs())));
}

/// The take's first tick is half silence, and is left out.
std::optional<int> FirstRightTick(int lowestPeak, int highestPeak) {
    for (int tick = 1; tick <= Timeline.TickIndex; ++tick) {
        const int peak = Analysis.TickPeak[tick];
        if (Analysis.TickLoudnessVerdict[tick] == verdictOk && peak >= lowestPeak && peak <= highestPeak) return tick;
    }
    return std::nullopt;
}

}  // namespace

BeatResultEnum JudgeBeatRun(double meanLevel) {
    if (meanLevel > noisyRoomLevel) return BeatResultEnum::tooNoisy;
    if (LoudestClap() < audiblePeak) return BeatResultEnum::nothingHeard;
    if (LoudestClap() < distinctClapPeak) return BeatResultEnum::tooSoft;

    int hits = 0;
    Totals.OnBeatScore = 0;
    for (int index = 0; index < Tables.NoteCount; ++index) {
        if (JudgeClap(index)) continue;
        ++hits;
        Totals.OnBeatScore += PointsOfHit(index);
    }
    if (hits < hitsToPass) return BeatResultEnum::offTheBeat;
    return hits >= hitsOfADrummer && Totals.OnBeatScore >= pointsOfADrummer ? BeatResultEnum::fantastic
                                                                            : BeatResultEnum::passed;
}

std::optional<int> FirstNormalTick() { return FirstRightTick(softPeakLimit + 1, loudPeakLimit - 1); }

/// The loud band begins at its limit, but an accent only counts when it is above it.
std::optional<int> FirstAccentTick() { return FirstRightTick(loudPeakLimit + 1, INT_MAX); }

WaltzResultEnum JudgeWaltzRun() {
    if (Totals.LoudnessCount <= 1) return WaltzResultEnum::tooQuiet;
    if (!FirstNormalTick()) return WaltzResultEnum::noNormalNote;
    return FirstAccentTick() ? WaltzResultEnum::passed : WaltzResultEnum::noAccent;
}

}  // namespace sonavo
