#include "lessons/intro/RunResults.h"

#include <algorithm>
#include <cmath>

#include "base/Rounding.h"
#include "engine/Judge.h"
#include "engine/Options.h"
#include "engine/Song.h"
#include "engine/Take.h"
#include "engine/Timeline.h"

namespace sonavo {
namespace {

constexpr int noisyRoomLevel = 8000;
constexpr int distinctClapPeak = 16000;

constexpr int hitsToPass = 5;
constexpr int hitsOfADrummer = 8;
constexpr int pointsOfADrummer = 55;

int ToleranceMs() { return 10 * Options.BeatAccuracy; }

double LatenessMs(const NoteRec& note) {
    return SamplesToMs(note.OnsetPeakSample) - (note.StartMs + note.ShiftAtEndMs);
}

int PointsOfHit(const NoteRec& note) {
    constexpr int best = 10;
    return std::max(1, best - std::abs(Nearest(LatenessMs(note) * best / ToleranceMs())));
}

int LoudestPeak() {
    int loudest = 0;
    for (const NoteRec& note : std::span(Tables.Notes).first(Tables.NoteCount)) {
        loudest = std::max({loudest, note.OnsetPeak, note.MiddlePeak});
    }
    return loudest;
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

std::optional<ClapFaultEnum> FindClapFault(int index) {
    const NoteRec& note = Tables.Notes[index];
    if (LatenessMs(note) < -ToleranceMs()) return clapEarly;
    if (LatenessMs(note) > ToleranceMs()) return clapLate;
    if (note.MiddlePeak >= audiblePeak) return clapWithAfterbeat;
    if (note.OnsetPeak <= audiblePeak) return clapSoft;
    return std::nullopt;
}

BeatResultEnum JudgeBeatRun(double meanLevel) {
    if (meanLevel > noisyRoomLevel) return BeatResultEnum::tooNoisy;
    if (LoudestPeak() < audiblePeak) return BeatResultEnum::nothingHeard;
    if (LoudestPeak() < distinctClapPeak) return BeatResultEnum::tooSoft;

    int hits = 0;
    Totals.OnBeatScore = 0;
    for (int index = 0; index < Tables.NoteCount; ++index) {
        if (FindClapFault(index)) continue;
        ++hits;
        Totals.OnBeatScore += PointsOfHit(Tables.Notes[index]);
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
