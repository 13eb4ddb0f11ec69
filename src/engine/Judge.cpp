#include "engine/Judge.h"

#include <cmath>

#include "base/FatalStop.h"
#include "base/Rounding.h"
#include "engine/Options.h"
#include "engine/Song.h"
#include "engine/Take.h"
#include "engine/Timeline.h"
#include "frame/FrameClock.h"

// Nothing here may depend on when a scheduler happened to run, or a replay would come to other totals than its run.

namespace sonavo {
namespace {

/// A note is ok with more ticks than this in its band.
constexpr int hitsOfAMissedNote = 5;

/// With `WaitTillHit` the time line stops this far into a note, until so many ticks in a row are in its band.
constexpr int waitAfterMs = 200;
constexpr int hitsToRelease = 5;

constexpr int bestOnBeatPoints = 10;

/// The note in progress.
struct NoteJudgeRec {
    int ConsecutivePitchHits = 0;
    int PitchHitsAtNoteStart = 0;
    int PartAtNoteStart = 0;
    bool Waiting = false;
};

NoteJudgeRec Judge;

bool NoteIsOk() { return Totals.PitchHitCount > Judge.PitchHitsAtNoteStart + hitsOfAMissedNote; }

int OnBeatPoints(const NoteRec& note) {
    if (note.MiddlePeak >= audiblePeak) return 0;
    if (note.IsRest()) return note.OnsetPeak < audiblePeak ? 1 : 0;

    const double toleranceMs = Options.BeatAccuracy * 10;
    const double errorMs = std::abs(SamplesToMs(note.OnsetPeakSample) - (note.StartMs + note.ShiftAtEndMs));
    if (note.OnsetPeak < audiblePeak || toleranceMs <= 0 || errorMs > toleranceMs) return 0;
    return bestOnBeatPoints - Nearest(errorMs * bestOnBeatPoints / toleranceMs);
}

void ReleaseWait() {
    Judge.ConsecutivePitchHits = hitsToRelease;
    Judge.Waiting = false;
}

void JudgeNoteEnd() {
    NoteRec& note = Tables.Notes[Timeline.CurrentNote];
    note.ShiftAtEndMs = Timeline.TimeShiftMs;
    Totals.OnBeatScore += OnBeatPoints(note);
    // A part's last note ends when the next part is already current. `JudgePartEnd` has seen to that one.
    if (NoteIsOk()) {
        ++Totals.NoteOkCount;
    } else if (Judge.PartAtNoteStart == Timeline.CurrentPart) {
        Tables.ExerciseParts[Timeline.CurrentPart].Current = false;
    }
    Judge.ConsecutivePitchHits = 0;
    Judge.Waiting = false;
    Judge.PitchHitsAtNoteStart = Totals.PitchHitCount;
    Judge.PartAtNoteStart = Timeline.CurrentPart;
}

bool HasEnded(const std::vector<NoteRec>& track, int index, int count) {
    return index < count && track[index + 1].StartMs + Timeline.TimeShiftMs <= Timeline.NowMs;
}

void StartTick() {
    if (++Timeline.TickIndex > lastTakeTick + 1) FatalStop(Timeline.TickIndex, stopTakeOverrun);
    Timeline.NowSample = FrameClock.CapturedSampleCount;
    Timeline.NowMs = Nearest(SamplesToMs(Timeline.NowSample));
    while (HasEnded(Tables.Chords, Timeline.CurrentChord, Tables.ChordCount))
        Tables.Chords[Timeline.CurrentChord++].ShiftAtEndMs = Timeline.TimeShiftMs;
    UpdateAutoScroll();
}

VerdictEnum JudgePitch(double frequency, const NoteRec& note) {
    if (frequency > note.BandHigh) return verdictHigh;
    if (frequency < note.BandLow) return verdictLow;
    ++Totals.PitchHitCount;
    return verdictOk;
}

VerdictEnum LoudnessVerdict(int peak, const NoteRec& note) {
    if (note.IsRest()) return peak < audiblePeak ? verdictOk : verdictHigh;
    if (note.Dynamic == loudDynamic) return peak >= loudPeakLimit ? verdictOk : verdictLow;
    if (note.Dynamic == softDynamic) return peak <= softPeakLimit ? verdictOk : verdictHigh;
    return peak <= softPeakLimit ? verdictLow : peak >= loudPeakLimit ? verdictHigh : verdictOk;
}

void WaitForPitch(NoteRec& note, bool hit) {
    if (Judge.ConsecutivePitchHits >= hitsToRelease) return;
    if (hit) {
        if (++Judge.ConsecutivePitchHits == hitsToRelease) ReleaseWait();
        return;
    }
    Judge.ConsecutivePitchHits = 0;
    if (Timeline.NowMs <= note.StartMs + Timeline.TimeShiftMs + waitAfterMs) return;
    Judge.Waiting = true;
    Timeline.TimeShiftMs = Nearest(++Timeline.WaitShiftCount * tickMs);
    note.PlayedAtMs = Timeline.NowMs - waitAfterMs;  // the note keeps pace with the play-head
}

void JudgeTickInto(TickArray<VerdictEnum>& pitchVerdicts, TickArray<VerdictEnum>& onsetVerdicts) {
    const int tick = Timeline.TickIndex;
    pitchVerdicts[tick] = Analysis.TickLoudnessVerdict[tick] = verdictNone;
    if (Timeline.CurrentNote >= Tables.NoteCount) return;

    NoteRec& note = Tables.Notes[Timeline.CurrentNote];
    Analysis.TickLoudnessVerdict[tick] = LoudnessVerdict(Analysis.TickPeak[tick], note);
    const bool loudnessOk = Analysis.TickLoudnessVerdict[tick] == verdictOk;
    if (loudnessOk) ++Totals.LoudnessCount;
    if (note.IsRest()) {
        if (loudnessOk) ++Totals.PitchHitCount;
        return;
    }
    if (tick > 0 && Analysis.NoteOnsetByTick[tick - 1] != 0)
        onsetVerdicts[tick - 1] = JudgePitch(Analysis.OnsetFrequency[tick - 1], note);
    pitchVerdicts[tick] = JudgePitch(Analysis.TickFrequency[tick], note);
    // Always by the run's verdict: the recording holds the waits that the run made.
    if (Options.WaitTillHit) WaitForPitch(note, Analysis.TickPitchVerdict[tick] == verdictOk);
}

/// A level of 0 means that nothing has been measured, so even silence is kept as 1.
void KeepLouder(int& keptPeak, int& keptSample, int peak, int sample) {
    if (keptPeak != 0 && peak <= keptPeak) return;
    keptPeak = std::max(peak, 1);
    keptSample = sample;
}

}  // namespace

void ResetJudge() {
    ResetTotals();
    Judge = {};
}

bool AdvanceTick() {
    if (Timeline.TickIndex >= 0 && Analysis.TickSkipped[Timeline.TickIndex]) ReleaseWait();
    StartTick();
    for (; HasEnded(Tables.Notes, Timeline.CurrentNote, Tables.NoteCount); ++Timeline.CurrentNote) JudgeNoteEnd();
    return Timeline.TickIndex < lastTakeTick;
}

void AdvanceUnjudgedTick() {
    StartTick();
    while (HasEnded(Tables.Notes, Timeline.CurrentNote, Tables.NoteCount)) ++Timeline.CurrentNote;
}

void JudgeTick() { JudgeTickInto(Analysis.TickPitchVerdict, Analysis.OnsetPitchVerdict); }

void JudgeReplayTick() { JudgeTickInto(Analysis.ReplayPitchVerdict, Analysis.ReplayOnsetPitchVerdict); }

bool WaitingForPitch() { return Judge.Waiting; }

void TrackOnsetPeak(int nowSample, int peak, int peakPosition) {
    if (Timeline.CurrentNote >= Tables.NoteCount) return;
    NoteRec& note = Tables.Notes[Timeline.CurrentNote];
    NoteRec& next = Tables.Notes[Timeline.CurrentNote + 1];
    const int sample = std::max(0, nowSample + peakPosition);
    const double timeMs = SamplesToMs(sample) - Timeline.TimeShiftMs;
    const double quarterMs = note.LengthMs / 4.0;
    if (timeMs < note.StartMs + quarterMs) {
        KeepLouder(note.OnsetPeak, note.OnsetPeakSample, peak, sample);
    } else if (timeMs < next.StartMs - quarterMs) {
        KeepLouder(note.MiddlePeak, note.MiddlePeakSample, peak, sample);
    } else {
        KeepLouder(next.OnsetPeak, next.OnsetPeakSample, peak, sample);
    }
}

bool JudgePartEnd(bool skipped) {
    bool& passed = Tables.ExerciseParts[Timeline.CurrentPart].Current;
    if (!NoteIsOk()) passed = skipped;
    return passed;
}

void JudgeTakeEnd() {
    if (NoteIsOk()) ++Totals.NoteOkCount;
    Judge.PitchHitsAtNoteStart = Totals.PitchHitCount;
}

}  // namespace sonavo
