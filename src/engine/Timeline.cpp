#include "engine/Timeline.h"

#include <span>

#include "base/Rounding.h"
#include "base/Units.h"
#include "engine/Song.h"
#include "frame/FrameClock.h"

namespace sonavo {

void RewindTimeline() {
    Timeline = {};
    FrameClock.CapturedSampleCount = FrameClock.CaptureClockMs = 0;
    LoadPart(0);
    RewindView();
}

void ClearSongMarks() {
    for (const auto track :
         {std::span(Tables.Notes).first(Tables.NoteCount + 1), std::span(Tables.Chords).first(Tables.ChordCount + 1)}) {
        for (NoteRec& note : track) {
            note.PlayedAtMs = notPlayed;
            note.OnsetPeak = note.OnsetPeakSample = note.MiddlePeak = note.MiddlePeakSample = note.ShiftAtEndMs = 0;
        }
    }
    for (CountEventRec& event : std::span(Tables.CountEvents).first(Tables.CountEventCount))
        event.ClickPlayedMs = notPlayed;
}

void LoadPart(int part) {
    Timeline.CurrentPart = part;
    Timeline.CurrentPartFirst = Tables.ExerciseParts[part].First;
    Timeline.CurrentPartLast = Tables.ExerciseParts[part].Last;
    Tables.ExerciseParts[part].Current = true;
}

int PartEndMs() {
    return Tables.Notes[Timeline.CurrentPartLast].StartMs + Tables.Notes[Timeline.CurrentPartLast].LengthMs +
           Timeline.TimeShiftMs;
}

bool PartHasEnded() {
    return PartEndMs() - tickMs <= Nearest(SamplesToMs(FrameClock.CapturedSampleCount + blockSamples));
}

bool AdvancePart() {
    if (Tables.ExerciseParts[Timeline.CurrentPart].State == partLast) return false;
    LoadPart(Timeline.CurrentPart + 1);
    return true;
}

TimelineSnapshotRec SnapshotTimeline() { return {Timeline, View.Scroll, FrameClock.CapturedSampleCount}; }

void RestoreTimeline(const TimelineSnapshotRec& snapshot) {
    while (Timeline.ClickCursor > snapshot.Line.ClickCursor)
        Tables.CountEvents[--Timeline.ClickCursor].ClickPlayedMs = notPlayed;
    while (Timeline.MelodyCursor > snapshot.Line.MelodyCursor)
        Tables.Notes[--Timeline.MelodyCursor].PlayedAtMs = notPlayed;
    while (Timeline.ChordCursor > snapshot.Line.ChordCursor)
        Tables.Chords[--Timeline.ChordCursor].PlayedAtMs = notPlayed;
    Timeline = snapshot.Line;
    View.Scroll = snapshot.Scroll;
    FrameClock.CapturedSampleCount = snapshot.CapturedSampleCount;
    FrameClock.CaptureClockMs = Nearest(SamplesToMs(FrameClock.CapturedSampleCount));
}

}  // namespace sonavo
