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
        const int dueMs = events[cursor].*plannedMs + TimeShiftMs;
        if (dueMs > nowMs) return dueMs;
        events[cursor].*playedMs = dueMs;
        play(cursor);
    }
    return noEventMs;
}

SoundEnum PlainClick(CountKindEnum kind) {
    return kind == countBeat ? CountNumClick : kind == countAnd ? CountAndClick : CountQuarterClick;
}

SoundEnum SpokenCount(const CountEventRec& event) {
    switch (event.Kind) {
        case countBeat: return SpokenCountSound(event.BeatNumber + 1);
        case countAnd: return CountAnd;
        case countE: return CountE;
        case countA: return CountA;
        case countTupletMiddle: return CountTupletMiddle;
        case countTupletEnd: return CountTupletEnd;
        case countNone: break;
    }
    return NoSound;
}

void ScheduleClicks(int nowMs, int& cursor, ClickEnum clicks) {
    NextClickEventMs = Schedule(CountEvents, CountEventCount, &CountEventRec::TimeMs, &CountEventRec::ClickPlayedMs,
                                nowMs, cursor, [clicks](int index) {
                                    // The position where the song ends is not counted any more.
                                    if (CountEvents[index].NoteIndex >= NoteCount) return;
                                    const SoundEnum sound = ClickSound(CountEvents[index], clicks);
                                    if (sound != NoSound) PlayEffect(sound);
                                });
}

void ScheduleNotes(int nowMs, int& cursor, auto play) {
    NextMelodyEventMs = Schedule(Notes, NoteCount, &NoteRec::StartMs, &NoteRec::PlayedAtMs, nowMs, cursor, play);
}

void ScheduleChords(int nowMs, int& cursor, bool heard) {
    NextChordEventMs =
        Schedule(Chords, ChordCount, &NoteRec::StartMs, &NoteRec::PlayedAtMs, nowMs, cursor, [heard](int index) {
            if (heard && Chords[index].ChordSound != NoSound)
                PlayChord(Chords[index].ChordSound, Chords[index].Dynamic);
        });
}

void SoundNote(int index, VoiceEnum voice) {
    const NoteRec& note = Notes[index];
    if (note.ContinuesTie() && MelodySoundPlaying != NoSound) return;
    StopMelody();
    if (!note.IsRest()) PlayMelodyNote(voice, note.Pitch, note.Dynamic, NoteSpelledFlat(index));
}

void NoteOnset(const NoteRec& note) {
    const int tick = Trunc(note.PlayedAtMs / tickMs);
    if (!note.IsRest() && tick <= lastTakeTick) NoteOnsetByTick[tick] = note.PlayedAtMs;
}

}  // namespace

SoundEnum ClickSound(const CountEventRec& event, ClickEnum clicks) {
    const bool beat = event.Kind == countBeat;
    const bool counted = beat || event.Onset;
    switch (clicks) {
        case ClickEnum::noClicks: break;
        case ClickEnum::beatClicks: return beat ? CountNumClick : NoSound;
        case ClickEnum::halfbeatClicks: return beat || event.Kind == countAnd ? PlainClick(event.Kind) : NoSound;
        case ClickEnum::quarterbeatClicks: return PlainClick(event.Kind);
        case ClickEnum::RhythmClick: return counted ? PlainClick(event.Kind) : NoSound;
        case ClickEnum::RhythmClickVoice: return counted ? SpokenCount(event) : NoSound;
    }
    return NoSound;
}

void ScheduleRhythmClick(int nowMs, int& cursor) { ScheduleClicks(nowMs, cursor, Options.BeatClicks); }

void ScheduleRhythmClickExercise(int nowMs, int& cursor) { ScheduleClicks(nowMs, cursor, Options.AssistanceClick); }

void ScheduleMelodyNote(int nowMs, int& cursor) {
    ScheduleNotes(nowMs, cursor, [](int index) {
        SoundNote(index, Options.SongPartVoice);
        NoteOnset(Notes[index]);
    });
}

void ScheduleMelodyNoteReplay(int nowMs, int& cursor) {
    ScheduleNotes(nowMs, cursor, [](int index) { SoundNote(index, Options.SongPartVoice); });
}

void ScheduleMelodyNoteExercise(int nowMs, int& cursor) {
    ScheduleNotes(nowMs, cursor, [](int index) { SoundNote(index, Options.AssistanceVoice); });
}

void ScheduleChord(int nowMs, int& cursor) { ScheduleChords(nowMs, cursor, Options.PlayGuitarChords); }

void ScheduleRunSounds(int untilMs) {
    const int nowMs = std::min(CaptureClockMs, untilMs);
    ScheduleRhythmClick(nowMs, ClickCursor);
    ScheduleMelodyNote(nowMs, MelodyCursor);
    ScheduleChord(nowMs, ChordCursor);
}

void ScheduleAssistanceSounds(int untilMs) {
    const int nowMs = std::min(CaptureClockMs, untilMs);
    ScheduleRhythmClickExercise(nowMs, ClickCursor);
    ScheduleMelodyNoteExercise(nowMs, MelodyCursor);
    ScheduleChord(nowMs, ChordCursor);
}

void ScheduleReplaySounds() {
    ScheduleRhythmClick(CaptureClockMs, ClickCursor);
    ScheduleMelodyNoteReplay(CaptureClockMs, MelodyCursor);
    ScheduleChord(CaptureClockMs, ChordCursor);
}

void PassOverSounds() {
    ScheduleClicks(CaptureClockMs, ClickCursor, ClickEnum::noClicks);
    ScheduleNotes(CaptureClockMs, MelodyCursor, [](int) {});
    ScheduleChords(CaptureClockMs, ChordCursor, false);
}

void CancelSoundEvents() { NextClickEventMs = NextMelodyEventMs = NextChordEventMs = noEventMs; }

}  // namespace sonavo
