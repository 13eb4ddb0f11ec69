/// Runs and replays songs that a test has put into memory, without the screens around them.
#pragma once

#include <array>
#include <vector>

#include "engine/Options.h"
#include "engine/Pitch.h"
#include "engine/Take.h"
#include "engine/Timeline.h"
#include "frame/SoundBank.h"
#include "support/music/Performers.h"
#include "support/music/TestSong.h"
#include "support/program/ProgramTest.h"

namespace sonavo {

/// Pitch hits, on-beat points, notes ok, loudness hits.
using TotalCounts = std::array<int, 4>;

inline TotalCounts CurrentTotals() {
    return {Totals.PitchHitCount, Totals.OnBeatScore, Totals.NoteOkCount, Totals.LoudnessCount};
}

inline const std::vector<TestNoteRec> scale{{27}, {29}, {31}, {32}, {34}, {36}, {38}, {39}};

struct HeardRec {
    SoundEnum Sound;
    double TimeMs;
    int Offset;
};

class RunFixture : public ProgramTest {
protected:
    void SetUp() override;

    static void StartRun();
    static void FinishRun();
    static TotalCounts Run(SoundFunction performer);

    /// What a source has played since the run or the replay began.
    static std::vector<HeardRec> Heard(SourceRoleEnum role);
    static std::vector<SoundEnum> SoundsHeard(SourceRoleEnum role);

    /// How far the accompaniment has got, in milliseconds.
    static double AccompanimentMs();
};

}  // namespace sonavo
