#include "engine/Timeline.h"

#include <span>

#include "base/Rounding.h"
#include "base/Units.h"
#include "engine/Song.h"
#include "frame/FrameClock.h"

namespace sonavo {

void RewindTimeline() {
    TickIndex = -1;
    CapturedSampleCount = CaptureClockMs = NowSample = NowMs = 0;
    WaitShiftCount = TimeShiftMs = 0;
    CurrentNote = CurrentChord = 0;
    ClickCursor = MelodyCursor = ChordCursor = 0;
    LoadPart(0);
    RewindView();
}

void ClearSongMarks() {
    for (const auto track : {std::span(Notes).first(NoteCount + 1), std::span(Chords).first(ChordCount + 1)}) {
        for (NoteRec& note : track) {
            note.PlayedAtMs = notPlayed;
            note.OnsetPeak = note.OnsetPeakSample = note.MiddlePeak = note.MiddlePeakSample = note.ShiftAtEndMs = 0;
        }
    }
    for (CountEventRec& event : std::span(CountEvents).first(CountEventCount)) event.ClickPlayedMs = notPlayed;
}

void LoadPart(int part) {
    CurrentPart = part;
    CurrentPartFirst = ExerciseParts[part].First;
    CurrentPartLast = ExerciseParts[part].Last;
    ExerciseParts[part].Current = true;
}

int PartEndMs() { return Notes[CurrentPartLast].StartMs + Notes[CurrentPartLast].LengthMs + TimeShiftMs; }

bool PartHasEnded() { return PartEndMs() - tickMs <= Nearest(SamplesToMs(CapturedSampleCount + blockSamples)); }

bool AdvancePart() {
    if (ExerciseParts[CurrentPart].State == partLast) return false;
    LoadPart(CurrentPart + 1);
    return true;
}

TimelineSnapshotRec SnapshotTimeline() {
    return {TickIndex,
            CapturedSampleCount,
            NowSample,
            NowMs,
            CurrentNote,
            CurrentChord,
            ClickCursor,
            MelodyCursor,
            ChordCursor,
            View.Scroll.ViewStartMs,
            View.Scroll.ViewOffsetMs,
            View.Scroll.ScrollFirstNote,
            View.Scroll.AutoScrollMotion};
}

void RestoreTimeline(const TimelineSnapshotRec& snapshot) {
    while (ClickCursor > snapshot.ClickCursor) CountEvents[--ClickCursor].ClickPlayedMs = notPlayed;
    while (MelodyCursor > snapshot.MelodyCursor) Notes[--MelodyCursor].PlayedAtMs = notPlayed;
    while (ChordCursor > snapshot.ChordCursor) Chords[--ChordCursor].PlayedAtMs = notPlayed;
    TickIndex = snapshot.TickIndex;
    CapturedSampleCount = snapshot.CapturedSampleCount;
    CaptureClockMs = Nearest(SamplesToMs(CapturedSampleCount));
    NowSample = snapshot.NowSample;
    NowMs = snapshot.NowMs;
    CurrentNote = snapshot.CurrentNote;
    CurrentChord = snapshot.CurrentChord;
    View.Scroll.ViewStartMs = snapshot.ViewStartMs;
    View.Scroll.ViewOffsetMs = snapshot.ViewOffsetMs;
    View.Scroll.ScrollFirstNote = snapshot.ScrollFirstNote;
    View.Scroll.AutoScrollMotion = snapshot.AutoScrollMotion;
}

}  // namespace sonavo
