/// What helps the learner to keep their place in the song.
#pragma once

#include "engine/ScoreInForce.h"
#include "engine/View.h"

namespace sonavo {

/// Where the music stands at that time. `note` is the melody cursor.
double PlayHeadX(const ViewRec& view, const ScoreRec& score, int timeMs, int note);

/// The line that moves through the score with the time, from `bottom` up to the count curve.
void DrawPlayHead(const ViewRec& view, const ScoreRec& score, int timeMs, int note, int bottom = 90, int depth = 9);

/// The line along which the cat walks.
constexpr int guideLineY = 120;
void DrawGuideLine();

/// The zigzag above the staves that rises and falls with the beat.
void DrawCountCurve(const ViewRec& view);

/// The band under the notes of the current part.
void DrawSelectionBand(const ViewRec& view, const ScoreRec& score);

/// Shows how far the view has still to move; nothing while it stands.
void DrawScrollMarker(const ViewRec& view);

}  // namespace sonavo
