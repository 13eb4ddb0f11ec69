/// Finds the clap that Purrin remarks on after a take, and shows where it is.
#pragma once

#include <optional>

#include "lessons/narration/ClapScript.h"

namespace sonavo {

struct ClapFaultRec {
    int Note = 0;
    ClapFaultEnum Kind = clapTooEarly;
    /// Of the clap, or of the after-maximum.
    double TimeMs = 0;
};

/// The last note of the take that was not clapped cleanly. The first note may be soft.
std::optional<ClapFaultRec> FindClapFault();

/// The highest peak of any note.
int LoudestClap();

/// Where the faulty clap stands in the score.
int ClapFaultX(const ClapFaultRec& fault);

/// A white line where the clap was due.
void DrawClapFaultMarker(const ClapFaultRec& fault);

}  // namespace sonavo
