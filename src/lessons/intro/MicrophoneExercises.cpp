/// The three first tries at the microphone: make a noise, sing any note, sing a low and a high one.

#include <algorithm>

#include "engine/Run.h"
#include "engine/Timeline.h"
#include "lessons/intro/IntroPictures.h"
#include "lessons/intro/IntroPieces.h"
#include "lessons/intro/IntroTopics.h"
#include "lessons/intro/PitchLines.h"
#include "lessons/narration/Page.h"
#include "scoreview/Figures.h"
#include "scoreview/Oscilloscope.h"

namespace sonavo {
namespace {

/// An exercise looks at its result only this often, so that the learner has time to play with the picture.
constexpr int ticksBetweenTests = 60;

/// Ends the noise test. The feedback asks for more.
constexpr int noticedNoise = 6000;

constexpr HeadingRec besideMicrophone{100, 95};

std::span<const double> FrequenciesSoFar() { return std::span(Analysis.TickFrequency).first(Timeline.TickIndex + 1); }

void Listen() {
    ++Timeline.TickIndex;
    CaptureTakeBlock();
    AnalyzeTakeBlock();
}

/// Success and giving up both lead to the feedback, which tells them apart by the result.
void TestResult(bool succeeded, int firstTest, int lastTest) {
    const int ticks = Timeline.TickIndex + 1;
    if (ticks < firstTest || ticks % ticksBetweenTests != 0) return;
    if (succeeded || ticks >= lastTest) GoToNextTopic();
}

void DrawListener() {
    DrawIllustration(pictureMicrophone, {10, 625});
    DrawPicture(NarratorStillTexture, Rect::At(0, 460, figureWidth, figureHeight), pictureDepth);
}

void DrawScopePage(std::string_view title, MessageIconEnum icon, std::string_view message) {
    BeginPage(title, besideMicrophone);
    DrawScope();
    DrawLiveTrace();
    DrawListener();
    EndPage(icon, message);
}

}  // namespace

void EnterNoiseTest(ArrivalEnum) {
    ReleasePictures(WalkInFrames);
    IntroProgress.NoiseLevelResult = 0;
    StartTake();
}

void DisplayNoiseTest() {
    Listen();
    IntroProgress.NoiseLevelResult = std::max(IntroProgress.NoiseLevelResult, Analysis.TickPeak[Timeline.TickIndex]);
    DrawScopePage("Microphone Test ", iconClap, "Make a noise");
    TestResult(IntroProgress.NoiseLevelResult > noticedNoise, 60, 660);
}

void EnterSingAnyNote(ArrivalEnum) {
    ReleasePictures(SungTraces);
    StartTake();
}

void DisplaySingAnyNote() {
    Listen();
    IntroProgress.SungNote = FindLongestSustainedPitch(FrequenciesSoFar());
    DrawScopePage("Exercise: Sing any note", iconSing, "Sing any note");
    TestResult(IntroProgress.SungNote.has_value(), 60, 660);
}

void EnterMoveTheBall(ArrivalEnum) {
    ReleasePictures(NoiseTraces);
    ReleasePictures(SungTraces);
    // Its options turn the small scope on.
    LoadBeatScore();
    StartTake();
}

void DisplayMoveTheBall() {
    Listen();
    IntroProgress.SungRange = FindPitchRange(FrequenciesSoFar());

    BeginPage("Exercise: Move the ball up and down", besideMicrophone);
    DrawReferenceLines();
    DrawPitchBall(Analysis.TickFrequency[Timeline.TickIndex]);
    if (IntroProgress.SungRange) {
        DrawPitchBall(IntroProgress.SungRange->Low, lowMarker);
        DrawPitchBall(IntroProgress.SungRange->High, highMarker);
    }
    DrawListener();
    DrawOscilloscope(ScoreInForce());
    EndPage(iconSing, "Sing a low and a high note");
    TestResult(IntroProgress.SungRange.has_value(), 240, 960);
}

}  // namespace sonavo
