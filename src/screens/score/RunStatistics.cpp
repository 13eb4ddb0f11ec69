#include "screens/score/RunStatistics.h"

#include <cmath>

#include "base/Rounding.h"
#include "base/Units.h"
#include "engine/Judge.h"
#include "engine/Options.h"
#include "engine/Pitch.h"
#include "engine/Song.h"
#include "engine/Take.h"
#include "engine/Timeline.h"

namespace sonavo {
namespace {

// A sung pitch further from the note than this is no attempt at it, and stays out of the averages.
constexpr int respectedHalfStepsBelow = 3;
constexpr int respectedHalfStepsAbove = 4;

/// The same for a clap.
constexpr double respectedErrorMs = 240;

void AddTick(PitchStatRec& statistic, int pitch, int tick) {
    ++statistic.SamplesObserved;
    if (Analysis.TickPitchVerdict[tick] == verdictOk) ++statistic.Hits;

    const double frequency = Analysis.TickFrequency[tick];
    if (frequency <= PitchFrequencyTable[pitch - respectedHalfStepsBelow]) return;
    if (frequency >= PitchFrequencyTable[pitch + respectedHalfStepsAbove]) return;
    const double logFrequency = std::log(frequency);
    ++statistic.SamplesRespected;
    statistic.SumFreq += frequency;
    statistic.SumLogFreq += logFrequency;
    statistic.SumLogFreqSq += logFrequency * logFrequency;
}

bool HasStarted(const NoteRec& note, int tick) {
    return note.PlayedAtMs != notPlayed && note.PlayedAtMs + tickMs / 2 <= Analysis.TickTimeMs[tick];
}

void AddPitchStatistics(UserRec& user) {
    int note = -1;
    for (int tick = 0; tick < Timeline.TickIndex; ++tick) {
        const bool noteStarts = note + 1 < Tables.NoteCount && HasStarted(Tables.Notes[note + 1], tick);
        if (noteStarts) ++note;
        if (note < 0 || Tables.Notes[note].IsRest()) continue;

        const int pitch = StaffPositionToPitch(Tables.Notes[note].RawStaffPos);
        if (pitch < lowestStatPitch || pitch > highestStatPitch) continue;
        PitchStatRec& statistic = user.PitchStats[pitch];
        if (noteStarts) ++statistic.Presentations;
        AddTick(statistic, pitch, tick);
    }
}

/// In how many notes of the tied group that ends with `last` something loud was heard.
int CountLoudNotes(int last) {
    const auto isTiedOn = [last](const NoteRec& note) {
        return (note.TieMark == markFirst || note.TieMark == markInner) && note.Letter == Tables.Notes[last].Letter;
    };
    int count = 0;
    for (int index = last; index >= 0 && (index == last || isTiedOn(Tables.Notes[index])); --index) {
        if (Tables.Notes[index].OnsetPeak > audiblePeak || Tables.Notes[index].MiddlePeak > audiblePeak) ++count;
    }
    return count;
}

/// A length was kept as well as the clap that ends it was timed.
void AddDuration(DurationStatRec& duration, int index) {
    const NoteRec& next = Tables.Notes[index + 1];
    const bool rest = Tables.Notes[index].IsRest();
    TimingStatRec& statistic = rest ? duration.Rest : duration.Note;
    ++statistic.Presentations;

    const int loudNotes = CountLoudNotes(index);
    if (rest ? loudNotes > 0 : loudNotes > 1 || next.MiddlePeak >= audiblePeak) {
        ++statistic.AfterMaximas;
        return;
    }

    const double errorMs = SamplesToMs(next.OnsetPeakSample) - next.StartMs;
    if (std::abs(errorMs) <= Options.BeatAccuracy * 10) ++statistic.Hits;
    if (std::abs(errorMs) > respectedErrorMs) return;
    ++statistic.Taken;
    statistic.ErrSum += errorMs;
    statistic.ErrSumSq += errorMs * errorMs;
}

void AddDurationStatistics(UserRec& user) {
    int groupStart = 0;
    for (int index = 0; index + 1 < Timeline.MelodyCursor; ++index) {
        if (Tables.Notes[index].TieMark != markNone) continue;
        const int length = Nearest(Tables.Notes[index + 1].BeatPos - Tables.Notes[groupStart].BeatPos);
        groupStart = index + 1;

        const int sixteenths = length / sixteenthNoteLength;
        const bool isCounted = length % sixteenthNoteLength == 0 && sixteenths >= 1 && sixteenths <= durationCount;
        // Before a rest there is no clap that would show where the length ended.
        if (isCounted && !Tables.Notes[index + 1].IsRest()) AddDuration(user.DurationStats[sixteenths - 1], index);
    }
}

}  // namespace

void AddRunToStatistics(UserRec& user) {
    const ExerciseTypeEnum type = Song.ExerciseType;
    using enum ExerciseTypeEnum;
    switch (type) {
        case pitch:
        case noteOk:
        case song:
        case intervalFirst:
        case intervalLast:
        case singleChordNote: AddPitchStatistics(user); break;
        case rhythm:
            if (!Options.WaitTillHit) AddDurationStatistics(user);
            break;
        default: break;
    }
}

}  // namespace sonavo
