/// The whole score view, composed for each situation in which it is shown.
///
/// A composer clears the picture and draws its layers; the caller adds its widgets and swaps. `timeMs` places the
/// play-head. `note` and `chord` are the schedulers' cursors, so the entry before each is the one struck last.
#pragma once

namespace sonavo {

/// The running exercise, with the learner's feedback laid over the notation.
void DrawExerciseScore(int timeMs, int note, int chord);

/// The same, with the pitch trace coloured by the replay's verdicts.
void DrawReplayScore(int timeMs, int note, int chord);

/// The take of the note-length lesson: no header, chords or scores.
void DrawNoteLengthScore(int timeMs, int note, int chord);

/// The notation alone, while the learner listens.
void DrawExerciseScorePlain(int timeMs, int note, int chord);

/// The notation with no note played yet, for the warm-up and the count-off.
void DrawScorePreview(int timeMs, int note, int chord);

/// The song as a small example on staves from `left` to `right`, closed at `closingBarX` unless that is 0. Clears
/// nothing, so that two examples can stand side by side.
void DrawSongScore(int left, int right, int closingBarX);

}  // namespace sonavo
