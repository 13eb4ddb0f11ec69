/// What can be wrong with a clap, and how Purrin says so.
#pragma once

#include "lessons/narration/Cue.h"

namespace sonavo {

/// In the order in which a clap is checked for them. An after-maximum is a second loud peak in the middle of the note.
enum ClapFaultEnum { clapTooEarly, clapTooLate, clapAfterMaximum, clapTooSoft, clapFaultCount };

/// The x of its figure and its balloon count from the faulty clap.
NarrationCueRec ClapFaultCue(ClapFaultEnum fault, int firstStep, int lastStep);

}  // namespace sonavo
