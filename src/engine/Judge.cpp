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

/// Whose the quiet of a rest is. Silence earns points only as a part of the learner's own performance: a rest counts
/// after a note that was sung or clapped well, and the rests that open the song count once its first note is.
enum class QuietEnum {
    owed,      ///< No note has ended yet, so the rests so far wait for the first one.
    earned,    ///< The last note was performed, and the rests after it are the learner's.
    unearned,  ///< The last note was missed, and the rests after it are only silence.
};

/// The note in progress.
struct NoteJudgeRec {
    int ConsecutivePitchHits = 0;
    /// Of the note in progress: its ticks in band, or a rest's quiet ticks, whether or not they earned points.
    int NoteHits = 0;
    int NoteTicks = 0;
    int PartAtNoteStart = 0;
    bool Waiting = false;
    QuietEnum Quiet = QuietEnum::owed;
    /// What the opening rests would have earned.
    TotalsRec Owed;
};

NoteJudgeRec Judge;

bool NoteIsOk() { return Judge.NoteHits > hitsOfAMissedNote; }

void AddTotals(TotalsRec& to, const TotalsRec& points) {
    to.PitchHitCount += points.PitchHitCount;
    to.OnBeatScore += points.OnBeatScore;
    to.NoteOkCount += points.NoteOkCount;
    to.LoudnessCount += points.LoudnessCount;
}

/// The points that the quiet of a rest earns, as far as they are the learner's.
void CreditQuiet(const TotalsRec& points) {
    if (Judge.Quiet == QuietEnum::earned) AddTotals(Totals, points);
    if (Judge.Quiet == QuietEnum::owed) AddTotals(Judge.Owed, points);
}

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

/// "Note ok", or in band for half of its ticks at least, as a short note may only be; or clapped on the beat. A tied
/// note continues the one before it.
bool NoteWasPerformed(const NoteRec& note, int onBeatPoints) {
    const bool sung = NoteIsOk() || (Judge.NoteHits > 0 && 2 * Judge.NoteHits >= Judge.NoteTicks);
    const bool performed = sung || onBeatPoints > 0;
    return note.ContinuesTie() ? performed || Judge.Quiet == QuietEnum::earned : performed;
}

/// What the note that has ended makes of the rests after it, and of those before it at the song's start.
void SettleQuiet(const NoteRec& note, int onBeatPoints) {
    const bool performed = NoteWasPerformed(note, onBeatPoints);
    if (Judge.Quiet == QuietEnum::owed && performed) AddTotals(Totals, Judge.Owed);
    Judge.Owed = {};
    Judge.Quiet = performed ? QuietEnum::earned : QuietEnum::unearned;
}

/// Counts the points of the note or rest that has ended; a rest's only as far as its quiet is the learner's.
void ScoreNoteEnd(const NoteRec& note, int onBeatPoints) {
    const int noteOk = NoteIsOk() ? 1 : 0;
    if (note.IsRest()) return CreditQuiet({.OnBeatScore = onBeatPoints, .NoteOkCount = noteOk});
    Totals.OnBeatScore += onBeatPoints;
    Totals.NoteOkCount += noteOk;
    SettleQuiet(note, onBeatPoints);
}

void StartNextNote() {
    Judge.ConsecutivePitchHits = 0;
    Judge.Waiting = false;
    Judge.NoteHits = Judge.NoteTicks = 0;
    Judge.PartAtNoteStart = Timeline.CurrentPart;
}

void JudgeNoteEnd() {
    NoteRec& note = Tables.Notes[Timeline.CurrentNote];
    note.ShiftAtEndMs = Timeline.TimeShiftMs;
    ScoreNoteEnd(note, OnBeatPoints(note));
    // A part's last note ends when the next part is already current. `JudgePartEnd` has seen to that one.
    if (!NoteIsOk() && Judge.PartAtNoteStart == Timeline.CurrentPart) {
        Tables.ExerciseParts[Timeline.CurrentPart].Current = false;
    }
    StartNextNote();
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
    ++Judge.NoteHits;
    return verdictOk;
}

/// A soft note must still be heard: silence is too soft for any note.
VerdictEnum LoudnessVerdict(int peak, double frequency, const NoteRec& note) {
    if (note.IsRest()) return peak < audiblePeak ? verdictOk : verdictHigh;
    if (note.Dynamic == loudDynamic) return peak >= loudPeakLimit ? verdictOk : verdictLow;
    if (note.Dynamic == softDynamic)
        return peak > softPeakLimit ? verdictHigh : IsPitch(frequency) ? verdictOk : verdictLow;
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
    Analysis.TickLoudnessVerdict[tick] = LoudnessVerdict(Analysis.TickPeak[tick], Analysis.TickFrequency[tick], note);
    const bool loudnessOk = Analysis.TickLoudnessVerdict[tick] == verdictOk;
    if (note.IsRest()) {
        // A quiet tick is a rest's hit of pitch and of loudness.
        if (loudnessOk) {
            ++Judge.NoteHits;
            CreditQuiet({.PitchHitCount = 1, .LoudnessCount = 1});
        }
        return;
    }
    if (loudnessOk) ++Totals.LoudnessCount;
    ++Judge.NoteTicks;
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
    // Its On Beat points come only with the note's end, which the take has not reached.
    if (Timeline.CurrentNote < Tables.NoteCount) ScoreNoteEnd(Tables.Notes[Timeline.CurrentNote], 0);
    Judge.NoteHits = Judge.NoteTicks = 0;
}

}  // namespace sonavo
