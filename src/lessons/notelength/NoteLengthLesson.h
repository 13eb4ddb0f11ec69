/// The narrated lesson on note values: whole, half, quarter, eighth and sixteenth notes against time, with one
/// clapping exercise.
#pragma once

namespace sonavo {

/// Begins a visit of the screen; its ticks are `DisplayNarratedLesson`.
void EnterNoteLengthIntro();

}  // namespace sonavo
