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
    {3, 22, LoadDrops},
    {1, 23, [] { DrawWaitingBar(Narration.ScriptStep - 1, 22); }},
    {23, 23, RestartTickGrid},
    {pendulumStep, 111, SwingPendulum},
    {storyFirstStep, 652, [] { DrawDrop(0); }},
    {653, 762, [] { DrawDrop(1); }},
    {763, 823, [] { DrawDrop(2); }},
    {824, 961, [] { DrawDrop(3); }},
    {962, rainStep - 1, [] { DrawDrop(Narration.ScriptStep - 958); }},
    {rainStep, 1635, [] { Drip(2 * dropFrameCount); }},
    {1636, 1836, [] { Drip(dropFrameCount); }},
    {storyFirstStep, rainStep - 1, [] { DrawRain(32); }},
    {rainStep, 1635, [] { DrawRain(16); }},
    {1636, 1836, [] { DrawRain(8); }},
    {1837, 1837, [] { ReleasePictures(DropFrames); }},
    {2389, 3749, DrawTempoScene},
    {2513, 2759, [] { DrawNoteRing(308, 420); }},
    {2960, 3129, DrawTempoRing},
    {3130, 3269, [] { DrawMeterRing(51, 424); }},
    {3270, 3371, [] { DrawDigitRing(84, 462); }},
    {3372, 3483, [] { DrawDigitRing(52, 580); }},
    {3484, 3748, [] { DrawNoteRing(90, 420); }},
    {3749, 3749, GoToNextTopic},
};

constexpr DirectionRec prettySlow[] = {
    {3789, 3792, [] { DrawWaitingBar(Narration.ScriptStep - 3789, 3); }},
    {3792, 3792, [] { JumpToStep(3851); }},
    {3948, 3948, [] { ShowQuarterNotes(120); }},
    {3789, 4018, DrawTempoScene},
    {3948, 4017, [] { DrawDigitRing(52, 580); }},
    {4018, 4018, GoToNextTopic},
};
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
