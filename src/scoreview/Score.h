/// The whole score view, composed for each situation in which it is shown.
///
/// A composer clears the picture and draws its layers; the caller adds its widgets and swaps. It reads the view only
/// through `view`, and the song and the take only through `score`, and leaves them as they are. `timeMs` places the
/// play-head. `note` and `chord` are the schedulers'
/// cursors, so the entry before each is the one struck last.
#pragma once

#include "engine/ScoreInForce.h"
#include "engine/View.h"

namespace sonavo {

/// The running exercise, with the learner's feedback laid over the notation.
void DrawExerciseScore(const ViewRec& view, const ScoreRec& score, int timeMs, int note, int chord);

/// The same, with the pitch trace coloured by the replay's verdicts.
void DrawReplayScore(const ViewRec& view, const ScoreRec& score, int timeMs, int note, int chord);

/// The take of the note-length lesson: no header, chords or scores.
void DrawNoteLengthScore(const ViewRec& view, const ScoreRec& score, int timeMs, int note, int chord);

/// The notation alone, while the learner listens.
void DrawExerciseScorePlain(const ViewRec& view, const ScoreRec& score, int timeMs, int note, int chord);

/// The notation with no note played yet, for the warm-up and the count-off.
void DrawScorePreview(const ViewRec& view, const ScoreRec& score, int timeMs, int note, int chord);

/// The song as a small example on staves from `left` to `right`, closed at `closingBarX` unless that is 0. Clears
/// nothing, so that two examples can stand side by side.
void DrawSongScore(const ViewRec& view, const ScoreRec& score, int left, int right, int closingBarX);

}  // namespace sonavo
