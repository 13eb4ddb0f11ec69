/// The first lesson: the microphone, pitch and the staff, beat and rhythm, loudness, and the sound of instruments.
#pragma once

namespace sonavo {

/// Begins a visit of the screen; its ticks are `DisplayNarratedLesson`.
void EnterGeneralIntro();

}  // namespace sonavo
