/// The narrated lesson on steady beat, beats per minute, tempo markings, and bars and measures.
#pragma once

namespace sonavo {

/// As at the program's start: nothing done in the lesson yet.
void ResetTempoIntro();

/// Begins a visit of the screen; its ticks are `DisplayNarratedLesson`.
void EnterTempoIntro();

}  // namespace sonavo
