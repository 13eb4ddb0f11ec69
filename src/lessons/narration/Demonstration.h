/// Plays the loaded piece in time with the microphone, after a bar of clicks: a demonstration, or the learner's take.
#pragma once

#include "engine/Take.h"
#include "lessons/narration/Lesson.h"

namespace sonavo {

/// All but the two pictures are optional.
struct DemonstrationRec {
    /// Whole frames, from `BeginPage` to `EndPage`.
    void (*DrawCountOff)() = nullptr;
    void (*DrawRun)() = nullptr;

    bool WithCountOff = true;
    HearingEnum Hearing = HearingEnum::deaf;
    int ScrollDistancePx = 700;

    /// On the first beat, with the time line rewound and the take empty.
    void (*OnStart)() = nullptr;
    /// Just before the schedulers play what is due at `FrameClock.CaptureClockMs`.
    void (*OnSounds)() = nullptr;
    /// After each block of the take has been analysed. It may call `EndDemonstration`.
    void (*OnTick)() = nullptr;
    /// With the sounds and the capture stopped. Unless it changes the topic, the topic's script goes on where it was.
    void (*OnEnd)() = GoToNextTopic;
};

/// From the next tick on, it takes the place of the topic's script. A topic's `Enter` may call it too.
void StartDemonstration(const DemonstrationRec& demonstration);

/// As if the piece were over.
void EndDemonstration();

// For the lesson's loop.
bool DemonstrationRunning();
void StepDemonstration();
void AbandonDemonstration();

}  // namespace sonavo
