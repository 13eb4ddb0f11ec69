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
    CurrentPart = part;
    CurrentPartFirst = Tables.ExerciseParts[part].First;
    CurrentPartLast = Tables.ExerciseParts[part].Last;
    Tables.ExerciseParts[part].Current = true;
}

int PartEndMs() { return Tables.Notes[CurrentPartLast].StartMs + Tables.Notes[CurrentPartLast].LengthMs + TimeShiftMs; }

bool PartHasEnded() { return PartEndMs() - tickMs <= Nearest(SamplesToMs(CapturedSampleCount + blockSamples)); }

bool AdvancePart() {
    if (Tables.ExerciseParts[CurrentPart].State == partLast) return false;
    LoadPart(CurrentPart + 1);
    return true;
}

TimelineSnapshotRec SnapshotTimeline() {
    return {TickIndex,    CapturedSampleCount, NowSample,   NowMs,        CurrentNote,     CurrentChord,    ClickCursor,
            MelodyCursor, ChordCursor,         ViewStartMs, ViewOffsetMs, ScrollFirstNote, AutoScrollMotion};
}

void RestoreTimeline(const TimelineSnapshotRec& snapshot) {
    while (ClickCursor > snapshot.ClickCursor) Tables.CountEvents[--ClickCursor].ClickPlayedMs = notPlayed;
    while (MelodyCursor > snapshot.MelodyCursor) Tables.Notes[--MelodyCursor].PlayedAtMs = notPlayed;
    while (ChordCursor > snapshot.ChordCursor) Tables.Chords[--ChordCursor].PlayedAtMs = notPlayed;
    TickIndex = snapshot.TickIndex;
    CapturedSampleCount = snapshot.CapturedSampleCount;
    CaptureClockMs = Nearest(SamplesToMs(CapturedSampleCount));
    NowSample = snapshot.NowSample;
    NowMs = snapshot.NowMs;
    CurrentNote = snapshot.CurrentNote;
    CurrentChord = snapshot.CurrentChord;
    ViewStartMs = snapshot.ViewStartMs;
    ViewOffsetMs = snapshot.ViewOffsetMs;
    ScrollFirstNote = snapshot.ScrollFirstNote;
    AutoScrollMotion = snapshot.AutoScrollMotion;
}

}  // namespace sonavo
