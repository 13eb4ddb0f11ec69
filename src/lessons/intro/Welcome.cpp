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

void WalkIn() { DrawSetPicture(WalkInFrames, Narration.ScriptStep - 4, Point{Glide(40, 120, 4, 23), 390}); }

// clang-format off
constexpr DirectionRec welcome[] = {
    {1, 3, [] { DrawWaitingBar(Narration.ScriptStep - 1, 3); }},
    {2, 2, [] { LoadPictures(NoiseTraces); }},
    {3, 3, [] { LoadPictures(WalkInFrames); }},
    {3, 3, RestartTickGrid},
    {4, 48, WalkIn},
    {385, scopeStep - 1, [] { DrawNarrator(At(Glide(120, 750, 385, scopeStep), Glide(390, 460, 385, scopeStep), poseTalk, mouthNarrow)); }},
    {scopeStep, afterTheScopeWillStep, [] { DrawScope(); }},
    {476, ifItIsQuietStep - 1, [] { DrawNarrator(At(Glide(750, 305, 476, ifItIsQuietStep), Glide(460, 166, 476, ifItIsQuietStep))); }},
    {547, ifWeSpeakOrClapStep - 1, [] { DrawRecordedTrace(NoiseTraces, Narration.ScriptStep % silentFrames); }},
    {ifItIsQuietStep, ifWeSpeakOrClapStep - 1, [] { DrawSetPicture(IntroPictures, ringWide, Rect::At(95, 325, 300, 95)); }},
    {ifWeSpeakOrClapStep, weSeeForAShortStep - 1, [] { DrawRecordedTrace(NoiseTraces, silentFrames + (Narration.ScriptStep - ifWeSpeakOrClapStep - 1) % noisyFrames); }},
    {weSeeForAShortStep, nowTryItYourselfStep - 1, [] { DrawRecordedTrace(NoiseTraces, clapFrame); }},
    {afterTheScopeWillStep, afterTheScopeWillStep, GoToNextTopic},
};
// clang-format on

}  // namespace

void DisplayWelcome() { NarrateTopic(welcome, WelcomeCues); }

}  // namespace sonavo
