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

int ConsecutivePitchHits = 0;
int PitchHitsAtNoteStart = 0;
int PartAtNoteStart = 0;
bool Waiting = false;

bool NoteIsOk() { return PitchHitCount > PitchHitsAtNoteStart + hitsOfAMissedNote; }

int OnBeatPoints(const NoteRec& note) {
    if (note.MiddlePeak >= audiblePeak) return 0;
    if (note.IsRest()) return note.OnsetPeak < audiblePeak ? 1 : 0;

    const double toleranceMs = Options.BeatAccuracy * 10;
    const double errorMs = std::abs(SamplesToMs(note.OnsetPeakSample) - (note.StartMs + note.ShiftAtEndMs));
    if (note.OnsetPeak < audiblePeak || toleranceMs <= 0 || errorMs > toleranceMs) return 0;
    return bestOnBeatPoints - Nearest(errorMs * bestOnBeatPoints / toleranceMs);
}

void ReleaseWait() {
    ConsecutivePitchHits = hitsToRelease;
    Waiting = false;
}

void JudgeNoteEnd() {
    NoteRec& note = Notes[CurrentNote];
    note.ShiftAtEndMs = TimeShiftMs;
    OnBeatScore += OnBeatPoints(note);
    // A part's last note ends when the next part is already current. `JudgePartEnd` has seen to that one.
    if (NoteIsOk()) {
        ++NoteOkCount;
    } else if (PartAtNoteStart == CurrentPart) {
        ExerciseParts[CurrentPart].Current = false;
    }
    ConsecutivePitchHits = 0;
    Waiting = false;
    PitchHitsAtNoteStart = PitchHitCount;
    PartAtNoteStart = CurrentPart;
}

bool HasEnded(const std::vector<NoteRec>& track, int index, int count) {
    return index < count && track[index + 1].StartMs + TimeShiftMs <= NowMs;
}

void StartTick() {
    if (++TickIndex > lastTakeTick + 1) FatalStop(TickIndex, stopTakeOverrun);
    NowSample = CapturedSampleCount;
    NowMs = Nearest(SamplesToMs(NowSample));
    while (HasEnded(Chords, CurrentChord, ChordCount)) Chords[CurrentChord++].ShiftAtEndMs = TimeShiftMs;
    UpdateAutoScroll();
}

VerdictEnum JudgePitch(double frequency, const NoteRec& note) {
    if (frequency > note.BandHigh) return verdictHigh;
    if (frequency < note.BandLow) return verdictLow;
    ++PitchHitCount;
    return verdictOk;
}

VerdictEnum LoudnessVerdict(int peak, const NoteRec& note) {
    if (note.IsRest()) return peak < audiblePeak ? verdictOk : verdictHigh;
    if (note.Dynamic == loudDynamic) return peak >= loudPeakLimit ? verdictOk : verdictLow;
    if (note.Dynamic == softDynamic) return peak <= softPeakLimit ? verdictOk : verdictHigh;
    return peak <= softPeakLimit ? verdictLow : peak >= loudPeakLimit ? verdictHigh : verdictOk;
}

void WaitForPitch(NoteRec& note, bool hit) {
    if (ConsecutivePitchHits >= hitsToRelease) return;
    if (hit) {
        if (++ConsecutivePitchHits == hitsToRelease) ReleaseWait();
        return;
    }
    ConsecutivePitchHits = 0;
    if (NowMs <= note.StartMs + TimeShiftMs + waitAfterMs) return;
    Waiting = true;
    TimeShiftMs = Nearest(++WaitShiftCount * tickMs);
    note.PlayedAtMs = NowMs - waitAfterMs;  // the note keeps pace with the play-head
}

void JudgeTickInto(TickArray<VerdictEnum>& pitchVerdicts, TickArray<VerdictEnum>& onsetVerdicts) {
    const int tick = TickIndex;
    pitchVerdicts[tick] = TickLoudnessVerdict[tick] = verdictNone;
    if (CurrentNote >= NoteCount) return;

    NoteRec& note = Notes[CurrentNote];
    TickLoudnessVerdict[tick] = LoudnessVerdict(TickPeak[tick], note);
    const bool loudnessOk = TickLoudnessVerdict[tick] == verdictOk;
    if (loudnessOk) ++LoudnessCount;
    if (note.IsRest()) {
        if (loudnessOk) ++PitchHitCount;
        return;
    }
    if (tick > 0 && NoteOnsetByTick[tick - 1] != 0)
        onsetVerdicts[tick - 1] = JudgePitch(OnsetFrequency[tick - 1], note);
    pitchVerdicts[tick] = JudgePitch(TickFrequency[tick], note);
    // Always by the run's verdict: the recording holds the waits that the run made.
    if (Options.WaitTillHit) WaitForPitch(note, TickPitchVerdict[tick] == verdictOk);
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
    ConsecutivePitchHits = PitchHitsAtNoteStart = PartAtNoteStart = 0;
    Waiting = false;
}

bool AdvanceTick() {
    if (TickIndex >= 0 && TickSkipped[TickIndex]) ReleaseWait();
    StartTick();
    for (; HasEnded(Notes, CurrentNote, NoteCount); ++CurrentNote) JudgeNoteEnd();
    return TickIndex < lastTakeTick;
}

void AdvanceUnjudgedTick() {
    StartTick();
    while (HasEnded(Notes, CurrentNote, NoteCount)) ++CurrentNote;
}

void JudgeTick() { JudgeTickInto(TickPitchVerdict, OnsetPitchVerdict); }

void JudgeReplayTick() { JudgeTickInto(ReplayPitchVerdict, ReplayOnsetPitchVerdict); }

bool WaitingForPitch() { return Waiting; }

void TrackOnsetPeak(int nowSample, int peak, int peakPosition) {
    if (CurrentNote >= NoteCount) return;
    NoteRec& note = Notes[CurrentNote];
    NoteRec& next = Notes[CurrentNote + 1];
    const int sample = std::max(0, nowSample + peakPosition);
    const double timeMs = SamplesToMs(sample) - TimeShiftMs;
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
    bool& passed = ExerciseParts[CurrentPart].Current;
    if (!NoteIsOk()) passed = skipped;
    return passed;
}

void JudgeTakeEnd() {
    if (NoteIsOk()) ++NoteOkCount;
    PitchHitsAtNoteStart = PitchHitCount;
}

}  // namespace sonavo
