/// The first lesson: the microphone, pitch and the staff, beat and rhythm, loudness, and the sound of instruments.
#pragma once

namespace sonavo {

/// As at the program's start: nothing done in the lesson yet.
void ResetGeneralIntro();

/// Begins a visit of the screen; its ticks are `DisplayNarratedLesson`.
void EnterGeneralIntro();

}  // namespace sonavo
