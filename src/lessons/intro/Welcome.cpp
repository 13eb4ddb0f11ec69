/// Purrin walks in, and shows what silence and noise look like on the oscilloscope.

#include "frame/FrameClock.h"
#include "lessons/intro/IntroPictures.h"
#include "lessons/intro/IntroScript.h"
#include "lessons/intro/IntroTopics.h"
#include "lessons/narration/Narrator.h"
#include "lessons/narration/Page.h"

namespace sonavo {
namespace {

// The frames of `NoiseTraces`: silence, then chatter, a clap and its dying away.
constexpr int silentFrames = 4;
constexpr int noisyFrames = 32;
constexpr int clapFrame = 32;

void WalkIn() {
    DrawSetPicture(WalkInFrames, Narration.ScriptStep - welcomeHmmmStep,
                   Point{Glide(40, 120, welcomeHmmmStep, welcomeHmmmStep + 19), 390});
}

// Purrin walks to the scope once he has asked to test the microphone, and below it after he has shown it.
constexpr int walkToScopeStep = soLetUsTestStep + 55;
constexpr int walkBelowScopeStep = hereIHaveStep + 74;

// clang-format off
constexpr DirectionRec welcome[] = {
    {scriptFirstStep, welcomeHmmmStep - 1, [] { DrawWaitingBar(Narration.ScriptStep - scriptFirstStep, 3); }},
    {scriptFirstStep + 1, scriptFirstStep + 1, [] { LoadPictures(NoiseTraces); }},
    {welcomeHmmmStep - 1, welcomeHmmmStep - 1, [] { LoadPictures(WalkInFrames); }},
    {welcomeHmmmStep - 1, welcomeHmmmStep - 1, RestartTickGrid},
    {welcomeHmmmStep, hiStep - 1, WalkIn},
    {walkToScopeStep, scopeStep - 1, [] { DrawNarrator(At(Glide(120, 750, walkToScopeStep, scopeStep), Glide(390, 460, walkToScopeStep, scopeStep), poseTalk, mouthNarrow)); }},
    {scopeStep, afterTheScopeWillStep, [] { DrawScope(); }},
    {walkBelowScopeStep, ifItIsQuietStep - 1, [] { DrawNarrator(At(Glide(750, 305, walkBelowScopeStep, ifItIsQuietStep), Glide(460, 166, walkBelowScopeStep, ifItIsQuietStep))); }},
    {ifItIsQuietStep + 51, ifWeSpeakOrClapStep - 1, [] { DrawRecordedTrace(NoiseTraces, Narration.ScriptStep % silentFrames); }},
    {ifItIsQuietStep, ifWeSpeakOrClapStep - 1, [] { DrawSetPicture(IntroPictures, ringWide, Rect::At(95, 325, 300, 95)); }},
    {ifWeSpeakOrClapStep, weSeeForAShortStep - 1, [] { DrawRecordedTrace(NoiseTraces, silentFrames + (Narration.ScriptStep - ifWeSpeakOrClapStep - 1) % noisyFrames); }},
    {weSeeForAShortStep, nowTryItYourselfStep - 1, [] { DrawRecordedTrace(NoiseTraces, clapFrame); }},
    {afterTheScopeWillStep, afterTheScopeWillStep, GoToNextTopic},
};
static_assert(WindowsWithin(welcome, scriptFirstStep, afterTheScopeWillStep));
// clang-format on

}  // namespace

void DisplayWelcome() { NarrateTopic(welcome, WelcomeCues); }

}  // namespace sonavo
