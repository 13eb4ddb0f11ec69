/// The one judge of a clapped take: which claps were faulty, and where Purrin shows the one he remarks on.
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

/// Empty for a hit: a clap within the beat accuracy of its note, loud enough and without a second loud peak.
std::optional<ClapFaultRec> JudgeClap(int index);

/// Of the clap of that note from the time it was due, in ms: negative when early.
double ClapLatenessMs(int index);

/// How far from its time a clap may be and still count, in ms to either side.
int ClapToleranceMs();

/// The last note of the take that was not clapped cleanly. The first note may be soft.
std::optional<ClapFaultRec> FindClapFault();

/// The highest peak of any note.
int LoudestClap();

/// Where the faulty clap stands in the score.
int ClapFaultX(const ClapFaultRec& fault);

/// A white line where the clap was due.
void DrawClapFaultMarker(const ClapFaultRec& fault);

}  // namespace sonavo
