/// The still score and the bar of clicks that come before a run, a replay or a demonstration, one tick at a time.
///
///     on entering:       BeginCountOffStage({.PreviewFrames = 5, .DrawPreview = ..., .DrawCountOff = ...});
///     sound-event ticks: ServeCountOffClicks();
///     other ticks:       if (StepCountOffStage()) the song begins at the next tick;
#pragma once

namespace sonavo {

struct CountOffStageRec {
    /// Frames of the still score before the first click; with none, the first step sounds it.
    int PreviewFrames = 0;
    /// Whole frames. A count-off frame that would come late is left out, so that the clicks keep the beat.
    void (*DrawPreview)() = nullptr;
    void (*DrawCountOff)() = nullptr;
    /// With the first click, the note that `CountOff` asks for.
    bool SoundsNote = false;
};

/// As the program starts: no count-off under way.
void ResetCountOffStage();

void BeginCountOffStage(const CountOffStageRec& stage);

/// True in the tick in which the bar has passed; the time line is then rewound for the song.
bool StepCountOffStage();

/// Plays the click that is due, once the clicks have begun.
void ServeCountOffClicks();

/// After the preview, until the bar has passed.
bool CountOffClicking();

}  // namespace sonavo
