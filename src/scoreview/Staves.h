/// What stands still while the notes scroll: the two staves, their clefs and the signatures.
///
/// `left` moves the opening of the staves to the right, for a score that does not begin at the window's edge.
#pragma once

#include "engine/ScoreInForce.h"
#include "engine/View.h"

namespace sonavo {

constexpr int staffLineGap = 20;
constexpr int staffHeight = 4 * staffLineGap;
constexpr int trebleStaffY = 480;  ///< The lowest line.
constexpr int bassStaffY = 360;

void DrawStaffLines(int left = 1, int right = 1193);

/// One upright line through each staff, in the current colour.
void DrawBarLineAt(int x);

void DrawTrebleClef(int left = 0);
void DrawClefs(int left = 0);
void DrawKeySignature(const ScoreRec& score, int left = 0);
void DrawTimeSignature(const ViewRec& view, const ScoreRec& score, int left = 0);

}  // namespace sonavo
