/// The answer to the noise test, and what a sung note looks like on the oscilloscope.

#include "lessons/intro/IntroPictures.h"
#include "lessons/intro/IntroScript.h"
#include "lessons/intro/IntroTopics.h"
#include "lessons/narration/Narrator.h"
#include "lessons/narration/Page.h"

namespace sonavo {
namespace {

/// Below this, the microphone delivers nothing but its own hiss.
constexpr int faintestNoise = 520;
constexpr int sufficientNoise = 10000;

constexpr int steadyTraceFrame = 24;

// clang-format off
constexpr DirectionRec directions[] = {
    {noiseFeedbackTopicStep, noiseFeedbackTopicStep + 3, [] { DrawWaitingBar(Narration.ScriptStep - noiseFeedbackTopicStep, 4); }},
    {noiseFeedbackTopicStep + 1, noiseFeedbackTopicStep + 1, [] { LoadPictures(NoiseTraces); }},
    {noiseFeedbackTopicStep + 2, noiseFeedbackTopicStep + 2, [] { LoadPictures(SungTraces); }},
    {noiseFeedbackTopicStep + 3, noiseFeedbackTopicStep + 3, [] { ResumeNarrationAt(IntroProgress.NoiseMeasured ? itSeemsThatThereStep : soWeCanMoveStep); }},
};
static_assert(WindowsWithin(directions, noiseFeedbackTopicStep, afterWatchTheScopeLastStep));

constexpr DirectionRec noiseHeard[] = {
    {laaaStep, howInterestingStep - 1, [] { DrawRecordedTrace(SungTraces, Narration.ScriptStep - tryAgainStep); }},
    {howInterestingStep, tryItYourselfStep - 1, [] { DrawRecordedTrace(SungTraces, steadyTraceFrame); }},
    {afterWatchTheScopeLastStep, afterWatchTheScopeLastStep, GoToNextTopic},
};
static_assert(WindowsWithin(noiseHeard, noiseFeedbackTopicStep, afterWatchTheScopeLastStep));
// clang-format on

}  // namespace

void EnterNoiseFeedback(ArrivalEnum arrival) { IntroProgress.NoiseMeasured = arrival == ArrivalEnum::byScript; }

void DisplayNoiseFeedback() {
    const bool failed = IntroProgress.NoiseMeasured && IntroProgress.NoiseLevelResult < sufficientNoise;
    BeginPage(failed ? "Microphone Test Results " : "Introduction: Singing a note ");
    DrawScope();
    PerformDirections(directions);
    if (failed) {
        PlayCuesThenRetry(IntroProgress.NoiseLevelResult < faintestNoise ? NoSoundCues : SoftNoiseCues);
    } else {
        PerformDirections(noiseHeard);
        PlayCues(NoiseHeardCues);
    }
    EndPage();
}

}  // namespace sonavo
