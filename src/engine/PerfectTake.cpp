#include "engine/PerfectTake.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "base/FatalStop.h"
#include "base/Rounding.h"
#include "base/Units.h"
#include "engine/Judge.h"
#include "engine/Pitch.h"
#include "engine/Schedulers.h"
#include "engine/Song.h"
#include "engine/Timeline.h"
#include "frame/FrameClock.h"

namespace sonavo {
namespace {

constexpr double turn = 2 * std::numbers::pi;

// A clap rings at about 1.1 kHz and dies away within a few milliseconds.
constexpr double clapRingPerMs = 1.1;
constexpr double clapDecayMs = 4;

/// Each dynamic is met in the middle of its range of peaks.
int PeakFor(const NoteRec& note) {
    if (note.Dynamic == loudDynamic) return (loudPeakLimit + INT16_MAX) / 2;
    if (note.Dynamic == softDynamic) return (audiblePeak + softPeakLimit) / 2;
    return (softPeakLimit + loudPeakLimit) / 2;
}

/// The note due at a time of the take, which the time line may have held back.
const NoteRec* DueNote(double timeMs) {
    const double songMs = timeMs - Timeline.TimeShiftMs;
    int index = Timeline.CurrentNote;
    while (index > 0 && songMs < Tables.Notes[index].StartMs) --index;
    while (index < Tables.NoteCount && songMs >= Tables.Notes[index + 1].StartMs) ++index;
    if (index >= Tables.NoteCount || songMs < 0 || Tables.Notes[index].IsRest()) return nullptr;
    return &Tables.Notes[index];
}

double PerfectSample(double timeMs) {
    const NoteRec* const note = DueNote(timeMs);
    if (!note) return 0;
    const double ageMs = timeMs - Timeline.TimeShiftMs - note->StartMs;
    const bool clapping = Song.ExerciseType == ExerciseTypeEnum::rhythm;
    // A tied note is not clapped again.
    if (clapping) return note->ContinuesTie() ? 0 : PeakFor(*note) * ClapSample(ageMs);
    return PeakFor(*note) * VoiceSample(PitchFrequency(note->Pitch), timeMs);
}

void PerformBlock() {
    if (Take.TakeWriteIndex + blockSamples > std::ssize(Take.RecordingBuffer))
        FatalStop(Timeline.TickIndex, stopTakeOverrun);
    for (int sample = 0; sample < blockSamples; ++sample) {
        const double timeMs = SamplesToMs(Timeline.NowSample + sample);
        Take.RecordingBuffer[Take.TakeWriteIndex++] = static_cast<int16_t>(std::lround(PerfectSample(timeMs)));
    }
}

/// Where the performance has come to.
struct PerformanceRec {
    /// The last part has ended, and its one more tick is next.
    bool Closing = false;
    bool Ended = false;
};

PerformanceRec Performance;

void EndPerformance() {
    JudgeTakeEnd();
    Take.TakeTickCount = Timeline.TickIndex;
    Take.TakeSampleCount = Take.TakeWriteIndex;
    Performance.Ended = true;
}

}  // namespace

double VoiceSample(double frequency, double timeMs) {
    const double phase = turn * frequency * timeMs / 1000;
    return (std::sin(phase) + 0.5 * std::sin(2 * phase)) / 1.3;
}

double ClapSample(double ageMs) {
    return ageMs < 0 ? 0 : std::cos(turn * clapRingPerMs * ageMs) * std::exp(-ageMs / clapDecayMs);
}

void BeginPerfectTake() {
    ClearSongMarks();
    RewindTimeline();
    ClearTake();
    Performance = {};
}

bool StepPerfectTake(int ticks) {
    for (; ticks > 0 && !Performance.Ended; --ticks) {
        // As in a run, the last part ends a little early, and one more tick belongs to it.
        const bool roomLeft = AdvanceTick();
        // The run's scheduler marks each onset before the block that holds it is analysed.
        ScheduleMelodyNoteSilently(Nearest(SamplesToMs(FrameClock.CapturedSampleCount + blockSamples)),
                                   Timeline.MelodyCursor);
        PerformBlock();
        AnalyzeTakeBlock();
        if (!roomLeft || Performance.Closing) {
            EndPerformance();
        } else if (PartHasEnded()) {
            JudgePartEnd(false);
            Performance.Closing = !AdvancePart();
        }
    }
    return Performance.Ended;
}

double PerfectTakeProgress() {
    const double songEndMs = Tables.Notes[Tables.NoteCount].StartMs + Timeline.TimeShiftMs;
    const double lengthMs = std::min(songEndMs, lastTakeTick * tickMs);
    return Performance.Ended || lengthMs <= 0 ? 1 : std::clamp(Timeline.TickIndex * tickMs / lengthMs, 0.0, 1.0);
}

TotalsRec JudgePerfectTake() {
    BeginPerfectTake();
    while (!StepPerfectTake(lastTakeTick)) {
    }
    return Totals;
}

}  // namespace sonavo
