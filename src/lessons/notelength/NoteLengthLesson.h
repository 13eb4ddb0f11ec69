/// The narrated lesson on note values: whole, half, quarter, eighth and sixteenth notes against time, with one
/// clapping exercise.
#pragma once

namespace sonavo {

/// As at the program's start: nothing done in the lesson yet.
void ResetNoteLengthIntro();

/// Begins a visit of the screen; its ticks are `DisplayNarratedLesson`.
void EnterNoteLengthIntro();

}  // namespace sonavo
