#include "engine/Schedulers.h"

#include <algorithm>

#include "base/Rounding.h"
#include "engine/Pitch.h"
#include "engine/Players.h"
#include "engine/Take.h"
#include "engine/Timeline.h"
#include "frame/FrameClock.h"

namespace sonavo {
namespace {

/// Stamps the events that are due, calls `play` with the index of each, and returns the time of the next.
template <typename Event>
int Schedule(std::vector<Event>& events, int count, int Event::*plannedMs, int Event::*playedMs, int nowMs, int& cursor,
             auto play) {
    for (; cursor < count; ++cursor) {
        const int dueMs = events[cursor].*plannedMs + Timeline.TimeShiftMs;
        if (dueMs > nowMs) return dueMs;
        events[cursor].*playedMs = dueMs;
        play(cursor);
    }
    return noEventMs;
}

SoundEnum PlainClick(CountKindEnum kind) {
    return kind == countBeat ? countNumClick : kind == countAnd ? countAndClick : countQuarterClick;
}

SoundEnum SpokenCount(const CountEventRec& event) {
    switch (event.Kind) {
        case countBeat: return SpokenCountSound(event.BeatNumber + 1);
        case countAnd: return spokenAnd;
        case countE: return spokenE;
        case countA: return spokenA;
        case countTupletMiddle: return spokenTupletMiddle;
        case countTupletEnd: return spokenTupletEnd;
        case countNone: break;
    }
    return noSound;
}

void ScheduleClicks(int nowMs, int& cursor, ClickEnum clicks) {
    FrameClock.NextClickEventMs = Schedule(Tables.CountEvents, Tables.CountEventCount, &CountEventRec::TimeMs,
                                           &CountEventRec::ClickPlayedMs, nowMs, cursor, [clicks](int index) {
                                               // The position where the song ends is not counted any more.
                                               if (Tables.CountEvents[index].NoteIndex >= Tables.NoteCount) return;
                                               const SoundEnum sound = ClickSound(Tables.CountEvents[index], clicks);
                                               if (sound != noSound) PlayEffect(sound);
                                           });
}

void ScheduleNotes(int nowMs, int& cursor, auto play) {
    FrameClock.NextMelodyEventMs =
        Schedule(Tables.Notes, Tables.NoteCount, &NoteRec::StartMs, &NoteRec::PlayedAtMs, nowMs, cursor, play);
}

void ScheduleChords(int nowMs, int& cursor, bool heard) {
    FrameClock.NextChordEventMs = Schedule(
        Tables.Chords, Tables.ChordCount, &NoteRec::StartMs, &NoteRec::PlayedAtMs, nowMs, cursor, [heard](int index) {
            if (heard && Tables.Chords[index].ChordSound != noSound)
                PlayChord(Tables.Chords[index].ChordSound, Tables.Chords[index].Dynamic);
        });
}

void SoundNote(int index, VoiceEnum voice) {
    const NoteRec& note = Tables.Notes[index];
    if (note.ContinuesTie() && Players.MelodySoundPlaying != noSound) return;
    StopMelody();
    if (!note.IsRest()) PlayMelodyNote(voice, note.Pitch, note.Dynamic, NoteSpelledFlat(index));
}

void NoteOnset(const NoteRec& note) {
    const int tick = Trunc(note.PlayedAtMs / tickMs);
    if (!note.IsRest() && tick <= lastTakeTick) Analysis.NoteOnsetByTick[tick] = note.PlayedAtMs;
}

}  // namespace

SoundEnum ClickSound(const CountEventRec& event, ClickEnum clicks) {
    const bool beat = event.Kind == countBeat;
    const bool counted = beat || event.Onset;
    switch (clicks) {
        case ClickEnum::noClicks: break;
        case ClickEnum::beatClicks: return beat ? countNumClick : noSound;
        case ClickEnum::halfbeatClicks: return beat || event.Kind == countAnd ? PlainClick(event.Kind) : noSound;
        case ClickEnum::quarterbeatClicks: return PlainClick(event.Kind);
        case ClickEnum::rhythmClick: return counted ? PlainClick(event.Kind) : noSound;
        case ClickEnum::rhythmClickVoice: return counted ? SpokenCount(event) : noSound;
    }
    return noSound;
}

void ScheduleRhythmClick(int nowMs, int& cursor) { ScheduleClicks(nowMs, cursor, Options.BeatClicks); }

void ScheduleRhythmClickExercise(int nowMs, int& cursor) { ScheduleClicks(nowMs, cursor, Options.AssistanceClick); }

void ScheduleMelodyNote(int nowMs, int& cursor) {
    ScheduleNotes(nowMs, cursor, [](int index) {
        SoundNote(index, Options.SongPartVoice);
        NoteOnset(Tables.Notes[index]);
    });
}

void ScheduleMelodyNoteSilently(int nowMs, int& cursor) {
    ScheduleNotes(nowMs, cursor, [](int index) { NoteOnset(Tables.Notes[index]); });
}

void ScheduleMelodyNoteReplay(int nowMs, int& cursor) {
    ScheduleNotes(nowMs, cursor, [](int index) { SoundNote(index, Options.SongPartVoice); });
}

void ScheduleMelodyNoteExercise(int nowMs, int& cursor) {
    ScheduleNotes(nowMs, cursor, [](int index) { SoundNote(index, Options.AssistanceVoice); });
}

void ScheduleChord(int nowMs, int& cursor) { ScheduleChords(nowMs, cursor, Options.PlayGuitarChords); }

void ScheduleRunSounds(int untilMs) {
    const int nowMs = std::min(FrameClock.CaptureClockMs, untilMs);
    ScheduleRhythmClick(nowMs, Timeline.ClickCursor);
    ScheduleMelodyNote(nowMs, Timeline.MelodyCursor);
    ScheduleChord(nowMs, Timeline.ChordCursor);
}

void ScheduleAssistanceSounds(int untilMs) {
    const int nowMs = std::min(FrameClock.CaptureClockMs, untilMs);
    ScheduleRhythmClickExercise(nowMs, Timeline.ClickCursor);
    ScheduleMelodyNoteExercise(nowMs, Timeline.MelodyCursor);
    ScheduleChord(nowMs, Timeline.ChordCursor);
}

void ScheduleReplaySounds() {
    ScheduleRhythmClick(FrameClock.CaptureClockMs, Timeline.ClickCursor);
    ScheduleMelodyNoteReplay(FrameClock.CaptureClockMs, Timeline.MelodyCursor);
    ScheduleChord(FrameClock.CaptureClockMs, Timeline.ChordCursor);
}

void PassOverSounds() {
    ScheduleClicks(FrameClock.CaptureClockMs, Timeline.ClickCursor, ClickEnum::noClicks);
    ScheduleNotes(FrameClock.CaptureClockMs, Timeline.MelodyCursor, [](int) {});
    ScheduleChords(FrameClock.CaptureClockMs, Timeline.ChordCursor, false);
}

void CancelSoundEvents() {
    FrameClock.NextClickEventMs = FrameClock.NextMelodyEventMs = FrameClock.NextChordEventMs = noEventMs;
}

}  // namespace sonavo
