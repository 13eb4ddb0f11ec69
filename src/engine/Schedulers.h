/// Plays the song's clicks, notes and chords when they are due, and tells the frame clock when the next one will be.
///
/// Each scheduler stamps what is due at `nowMs` as played and moves its cursor past it, whether or not it is heard.
#pragma once

#include <climits>

#include "engine/Options.h"
#include "engine/Song.h"

namespace sonavo {

/// What is heard at a counting position. The rhythm clicks follow the counting row: every beat, and between the beats
/// only where a note starts.
SoundEnum ClickSound(const CountEventRec& event, ClickEnum clicks);

/// With `BeatClicks`, or with `AssistanceClick` while the learner listens.
void ScheduleRhythmClick(int nowMs, int& cursor);
void ScheduleRhythmClickExercise(int nowMs, int& cursor);

/// With `SongPartVoice`, noting the onset for the analysis.
void ScheduleMelodyNote(int nowMs, int& cursor);

/// Without a sound, noting the onset for the analysis.
void ScheduleMelodyNoteSilently(int nowMs, int& cursor);

/// With `SongPartVoice`, leaving the take alone.
void ScheduleMelodyNoteReplay(int nowMs, int& cursor);

/// With `AssistanceVoice`.
void ScheduleMelodyNoteExercise(int nowMs, int& cursor);

void ScheduleChord(int nowMs, int& cursor);

/// Click, melody and chord at `FrameClock.CaptureClockMs`, as they go with a take, with listening to a part, and with a
/// replay. What lies after `untilMs` is held back.
void ScheduleRunSounds(int untilMs = INT_MAX);
void ScheduleAssistanceSounds(int untilMs = INT_MAX);
void ScheduleReplaySounds();

/// Stamps what is due at `FrameClock.CaptureClockMs` without a sound.
void PassOverSounds();

/// No sound event wakes the frame clock until a scheduler runs again.
void CancelSoundEvents();

}  // namespace sonavo
