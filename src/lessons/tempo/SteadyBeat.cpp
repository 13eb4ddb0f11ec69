/// The first topics: the story of the falling drop, and what 60 and 120 beats per minute mean.

#include "engine/Players.h"
#include "frame/FrameClock.h"
#include "frame/Sound.h"
#include "frame/Text.h"
#include "lessons/narration/Narrator.h"
#include "lessons/narration/Page.h"
#include "lessons/narration/Voice.h"
#include "lessons/tempo/TempoPieces.h"
#include "lessons/tempo/TempoScore.h"
#include "lessons/tempo/TempoScript.h"
#include "lessons/tempo/TempoTopics.h"
#include "scoreview/Figures.h"

namespace sonavo {
namespace {

constexpr int dropFrameCount = 13;
constexpr int dropLandingFrame = 8;
/// The frame of the falling drop once Purrin has said "and the drop falls".
constexpr int fallingFrame = 4;
constexpr double dropDepth = 12;
constexpr double rainDepth = 13;

constexpr int pendulumStep = 24;

PictureSetRec DropFrames{33, {{1024, 1024, dropFrameCount}}};

void SwingPendulum() {
    constexpr int period = 24;
    const int phase = (Narration.ScriptStep - pendulumStep) % period;
    if (phase == 0) PlayEffect(countNumClick);
    if (phase == period / 2) PlayEffect(countAndClick);
    DrawPendulum(phase, {400, 400});
}

void DrawDrop(int frame) { DrawSetPicture(DropFrames, frame < dropFrameCount ? frame : 0, Point{200, 120}, dropDepth); }

/// A drop falls once in each period of steps.
void Drip(int period) {
    const int frame = (Narration.ScriptStep - rainStep) % period;
    if (frame == dropLandingFrame) PlayBufferOnSource(SoundSources[sourceEffects], ClipBuffer(blopClip));
    DrawDrop(frame);
}

/// Slanted strokes that thin out as they fall, in two sets that take turns.
void DrawRain(int stepsPerTurn) {
    constexpr int thicknesses[] = {9, 8, 6, 5, 4, 3, 2};
    SetColor(black);
    for (int stroke = Narration.ScriptStep / stepsPerTurn % 2; stroke < std::ssize(thicknesses); stroke += 2) {
        const int top = 800 - 30 * stroke;
        const int width = thicknesses[stroke];
        const Point corners[] = {{450, top}, {480, top - 40}, {480 + width, top - 40}, {450 + width, top}};
        FillPolygon(corners, rainDepth);
    }
}

void ShowQuarterNotes(int tempo) {
    LoadPiece(QuarterNotesPiece(tempo));
    TempoView = {};
}

void DemonstrateQuarterNotes(int tempo) {
    ShowQuarterNotes(tempo);
    const std::string number = std::to_string(tempo);
    StartDemonstration(TempoDemonstration({"Demo: Tempo " + number, "Listen to the beat " + number + " bpm"}));
}

void LoadDrops() {
    if (LoadPictureStep(DropFrames)) JumpToStep(pendulumStep - 1);
}

// clang-format off
constexpr DirectionRec steadyBeat[] = {
    {scriptFirstStep + 2, pendulumStep - 2, LoadDrops},
    {scriptFirstStep, pendulumStep - 1, [] { DrawWaitingBar(Narration.ScriptStep - scriptFirstStep, 22); }},
    {pendulumStep - 1, pendulumStep - 1, RestartTickGrid},
    {pendulumStep, pendulumEndStep - 1, SwingPendulum},
    {storyFirstStep, asMoreWaterCollectsStep - 1, [] { DrawDrop(0); }},
    {asMoreWaterCollectsStep, andIfTheBubbleStep - 1, [] { DrawDrop(1); }},
    {andIfTheBubbleStep, theSurfaceTensionStep - 1, [] { DrawDrop(2); }},
    {theSurfaceTensionStep, afterAndTheDropFallsStep - 1, [] { DrawDrop(3); }},
    {afterAndTheDropFallsStep, rainStep - 1, [] { DrawDrop(fallingFrame + Narration.ScriptStep - afterAndTheDropFallsStep); }},
    {rainStep, afterHoweverIfTheRainStep - 1, [] { Drip(2 * dropFrameCount); }},
    {afterHoweverIfTheRainStep, afterWeStartNoticingStep - 1, [] { Drip(dropFrameCount); }},
    {storyFirstStep, rainStep - 1, [] { DrawRain(32); }},
    {rainStep, afterHoweverIfTheRainStep - 1, [] { DrawRain(16); }},
    {afterHoweverIfTheRainStep, afterWeStartNoticingStep - 1, [] { DrawRain(8); }},
    {afterWeStartNoticingStep, afterWeStartNoticingStep, [] { ReleasePictures(DropFrames); }},
    {soLetUsLearnStep, steadyBeatEndStep, DrawTempoScene},
    {weHaveSeenTheQuarterStep, butWhatIfNoPersonStep - 1, [] { DrawNoteRing(308, 420); }},
    {wellWeHaveHereStep, theDenominatorStep - 1, DrawTempoRing},
    {theDenominatorStep, usuallyItIsAFourStep - 1, [] { DrawMeterRing(51, 424); }},
    {usuallyItIsAFourStep, inThisSampleStep - 1, [] { DrawDigitRing(84, 462); }},
    {inThisSampleStep, aQuarterNoteStep - 1, [] { DrawDigitRing(52, 580); }},
    {aQuarterNoteStep, thereforeWeHaveToClapLastStep, [] { DrawNoteRing(90, 420); }},
    {steadyBeatEndStep, steadyBeatEndStep, GoToNextTopic},
};
static_assert(WindowsWithin(steadyBeat, scriptFirstStep, steadyBeatEndStep));

constexpr DirectionRec prettySlow[] = {
    {prettySlowTopicStep, prettySlowTopicStep + 3, [] { DrawWaitingBar(Narration.ScriptStep - prettySlowTopicStep, 3); }},
    {prettySlowTopicStep + 3, prettySlowTopicStep + 3, [] { JumpToStep(prettySlowStep); }},
    {justSetTheTempoStep, justSetTheTempoStep, [] { ShowQuarterNotes(120); }},
    {prettySlowTopicStep, prettySlowEndStep, DrawTempoScene},
    {justSetTheTempoStep, justSetTheTempoLastStep, [] { DrawDigitRing(52, 580); }},
    {prettySlowEndStep, prettySlowEndStep, GoToNextTopic},
};
static_assert(WindowsWithin(prettySlow, prettySlowTopicStep, prettySlowEndStep));
// clang-format on

}  // namespace

void EnterSteadyBeat(ArrivalEnum) { ShowQuarterNotes(60); }

void DisplaySteadyBeat() {
    // The rule would run through the cloud.
    const bool inStory = Narration.ScriptStep >= storyFirstStep && Narration.ScriptStep <= storyLastStep;
    BeginPage(IntroductionTitle(), inStory ? HeadingRec{.RuleRight = 350} : HeadingRec{});
    PerformDirections(steadyBeat);
    PlayCues(SteadyBeatCues);
    EndPage();
}

void EnterBeatsPerMinute60(ArrivalEnum) { DemonstrateQuarterNotes(60); }

void EnterPrettySlow(ArrivalEnum arrival) {
    if (arrival != ArrivalEnum::byScript) ShowQuarterNotes(60);
}

void DisplayPrettySlow() { NarrateTopic(prettySlow, PrettySlowCues); }

void EnterBeatsPerMinute120(ArrivalEnum) { DemonstrateQuarterNotes(120); }

}  // namespace sonavo
