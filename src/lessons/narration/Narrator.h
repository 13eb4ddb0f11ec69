/// Plays a script at the current step: its stage directions, its clips, the talking figure and the balloons.
#pragma once

#include <algorithm>
#include <span>

#include "lessons/narration/Cue.h"

namespace sonavo {

/// Something to do or to draw on every step of a window. Windows may overlap; they are served in their order.
struct DirectionRec {
    int FirstStep = 0;
    int LastStep = 0;
    void (*Perform)() = nullptr;
};

/// True when every window opens before it closes, within the steps of its topic. Each table of directions is checked
/// with it at build time, so that a step moved in the script cannot push a picture out of its topic unnoticed.
constexpr bool WindowsWithin(std::span<const DirectionRec> directions, int topicFirstStep, int topicLastStep) {
    return std::ranges::all_of(directions, [=](const DirectionRec& direction) {
        return topicFirstStep <= direction.FirstStep && direction.FirstStep <= direction.LastStep &&
               direction.LastStep <= topicLastStep;
    });
}

void PerformDirections(std::span<const DirectionRec> directions);

/// Plays the cue whose window holds the step, if there is one.
void PlayCues(CueTable cues);

/// Starts the clip at the cue's first step, and draws figure and balloon. Where the figure walks or the caption depends
/// on the learner, play an altered copy of the cue.
void PlayCue(const NarrationCueRec& cue);

/// The same for a table that gives the x of figure and balloon from an anchor.
void PlayCuesAt(CueTable cues, int anchorX);

/// The usual page of a narrated topic: "introduction: " and its name, the directions, and the cues over them.
void NarrateTopic(std::span<const DirectionRec> directions, CueTable cues);

/// The mouth moves to the clip that was started last.
void DrawNarrator(const FigureRec& figure);

/// A balloon that would leave the window is moved into it, while its tail stays.
void DrawBalloon(const BalloonRec& balloon, const Caption& lines);

/// The value at the current step of a movement that is at `from` on the first step and at `to` from the last on.
int Glide(int from, int to, int firstStep, int lastStep);

}  // namespace sonavo
