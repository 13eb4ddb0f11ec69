/// The texts above the staves: the song's header, its tempo and the scores of the take.
#pragma once

namespace sonavo {

void DrawSongHeader();
void DrawTempo(int left = 0);

enum class ScoreLineEnum { onBeat, noteOk, loudness, pitchHit };

/// The box with all four counters.
void DrawScores();

/// The same box with one counter only, in its usual line.
void DrawSingleScore(ScoreLineEnum line);

}  // namespace sonavo
