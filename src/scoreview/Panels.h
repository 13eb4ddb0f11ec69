/// The texts above the staves: the song's header, its tempo and the scores of the take.
#pragma once

#include "engine/ScoreInForce.h"
#include "engine/View.h"

namespace sonavo {

void DrawSongHeader(const ViewRec& view, const ScoreRec& score);
void DrawTempo(const ScoreRec& score, int left = 0);

enum class ScoreLineEnum { onBeat, noteOk, loudness, pitchHit };

/// The box with all four counters.
void DrawScores(const ViewRec& view, const ScoreRec& score);

/// The same box with one counter only, in its usual line.
void DrawSingleScore(const ViewRec& view, const ScoreRec& score, ScoreLineEnum line);

}  // namespace sonavo
