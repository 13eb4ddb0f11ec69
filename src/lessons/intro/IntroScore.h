/// The pictures of the score that the general introduction talks about.
#pragma once

#include "lessons/narration/Page.h"

namespace sonavo {

constexpr HeadingRec besideScores{160, 140};

/// Staves, clefs and note heads.
void DrawPlainNotes();

/// Those with the claps of the take and their points.
void DrawOnBeatScore();

/// Those with the counting and the accents.
void DrawCountedNotes();

/// Those again with the time signature, the loudness of the take and its points.
void DrawLoudnessScore();

/// All that is written under and above the notes of a run, on staves that are drawn already.
void DrawWrittenSong();

/// An upright line across the loudness curve, in front of it.
void DrawCurveMark(Color color, double x, double bottom, double top);

}  // namespace sonavo
