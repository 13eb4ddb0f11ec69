/// The three first tries at the microphone: make a noise, sing any note, sing a low and a high one.
#pragma once

#include <optional>

#include "lessons/intro/SustainedNotes.h"

namespace sonavo {

// What each has found. The sung note's samples are still in `Take.RecordingBuffer` when its exercise ends.
inline int NoiseLevelResult = 0;
inline std::optional<SustainedNoteRec> SungNote;
inline std::optional<PitchRangeRec> SungRange;

}  // namespace sonavo
