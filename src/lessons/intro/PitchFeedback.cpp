/// The answer to the sung note, and how a pitch becomes a ball on lines.

#include <algorithm>

#include "engine/Pitch.h"
#include "engine/Take.h"
#include "frame/SoundBank.h"
#include "lessons/intro/IntroPictures.h"
#include "lessons/intro/IntroScript.h"
#include "lessons/intro/IntroTopics.h"
#include "lessons/intro/PitchLines.h"
#include "lessons/narration/Narrator.h"
#include "lessons/narration/Page.h"
#include "lessons/narration/Voice.h"

namespace sonavo {
namespace {

void KeepSungNote() {
    const auto samples =
        std::span(Take.RecordingBuffer)
            .subspan(IntroProgress.SungNote->FirstTick * blockSamples, IntroProgress.SungNote->Ticks * blockSamples);
    LoadPcm({.Samples = {samples.begin(), samples.end()}}, SoundBuffers[purrinReplaySound]);
}

void TraceSungNote() {
    ShowTakeWindow(IntroProgress.SungNote->FirstTick +
                   std::min(Narration.ScriptStep - replayStep + 1, IntroProgress.SungNote->Ticks - 1));
    DrawLiveTrace();
}

Rect GlideArea(Rect from, Rect to, int firstStep, int lastStep) {
    const auto glide = [&](double Rect::*edge) { return Glide(from.*edge, to.*edge, firstStep, lastStep); };
    return {glide(&Rect::X1), glide(&Rect::X2), glide(&Rect::Y1), glide(&Rect::Y2)};
}

/// The trace ends up in the message bar, where the exercises show it.
void MoveScopeDown() {
    constexpr Rect smallScope = Rect::At(10, 110, 108, 58);
    constexpr Rect smallScreen = Rect::At(170, 6, 265, 48);
    constexpr int firstChatterFrame = 4;
    constexpr int chatterFrames = 27;

    const Rect screen = GlideArea(scopeScreen, smallScreen, firstWeMoveTheScopeStep, thenWeDrawSomeStep - 1);
    DrawScope(GlideArea(scopeArea, smallScope, firstWeMoveTheScopeStep, thenWeDrawSomeStep - 1));
    DrawRecordedTrace(NoiseTraces, firstChatterFrame + Narration.ScriptStep % chatterFrames, screen);

    const Point beam[] = {{smallScreen.X1, smallScreen.Center().Y},
                          {smallScreen.X2, smallScreen.Center().Y},
                          {screen.X2, screen.Center().Y},
                          {screen.X1, screen.Center().Y}};
    SetColor(magenta.WithAlpha(0.25));
    FillPolygon(beam, pictureDepth);
}

/// Purrin climbs from line to line, and strikes each with his baton.
void IntroduceLines() {
    constexpr SoundEnum tones[levelLineCount] = {fluteC2, fluteE2, fluteG2, fluteB2, fluteD3, fluteF3, fluteA3, fluteC4,
                                                 fluteE4, fluteG4, fluteB4, fluteD5, fluteF5, fluteA5, fluteC6};
    constexpr int stepsPerLine = 15;
    const int line = (Narration.ScriptStep - levelLinesStep) / stepsPerLine;
    const int strikeStep = levelLinesStep + line * stepsPerLine + tapSteps;

    DrawReferenceLines(0, line - 1);
    SetColor({1, 0, 0.2});
    DrawLine({1, LevelLineY(line)}, {1023, LevelLineY(line)}, backdropDepth, 3);
    if (Narration.ScriptStep == strikeStep - tapSteps) StopVoice();
    PlayCue(
        {strikeStep, strikeStep, Bank(tones[line]), At(750, LevelLineY(line) - 70, TapPose(strikeStep - tapSteps))});
}

double BallFrequency() {
    const NarrationCueRec* cue = FindCue(PitchHeardCues, Narration.ScriptStep);
    const SoundEnum sound = cue ? cue->Clip.BankSound : noSound;
    if (sound == noSound) return ballAtRest;
    if (sound == purrinReplaySound) return IntroProgress.SungNote->Frequency;
    return PitchFrequency(maleNotes.LowestPitch + (sound - maleNotes.First));
}

// clang-format off
constexpr DirectionRec directions[] = {
    {pitchFeedbackTopicStep, firstWeMoveTheScopeStep - 1, [] { DrawScope(); }},
    {pitchFeedbackTopicStep, pitchFeedbackTopicStep + 2, [] { DrawWaitingBar(Narration.ScriptStep - pitchFeedbackTopicStep, 3); }},
    {pitchFeedbackTopicStep + 1, pitchFeedbackTopicStep + 1, [] { LoadPictures(NoiseTraces); }},
    {pitchFeedbackTopicStep + 2, pitchFeedbackTopicStep + 2, [] { ResumeNarrationAt(IntroProgress.PitchMeasured ? pitchHmmmStep : goodLetUsPlaceStep); }},
};
static_assert(WindowsWithin(directions, pitchFeedbackTopicStep, ifIRecognizeLastStep));

constexpr DirectionRec pitchHeard[] = {
    {replayStep, replayStep, KeepSungNote},
    {replayStep, goodLetUsPlaceStep - 1, TraceSungNote},
    {firstWeMoveTheScopeStep, levelLinesStep - 1, MoveScopeDown},
    {levelLinesStep, nowLetUsDisplayStep - 1, IntroduceLines},
    {nowLetUsDisplayStep, ifIRecognizeLastStep, [] { DrawReferenceLines(); }},
    {whenIHearALowStep, ifIRecognizeLastStep, [] { DrawPitchBall(BallFrequency()); }},
    {namingFirstStep - 1, namingFirstStep - 1, [] { if (!IntroProgress.PitchMeasured) JumpToStep(namingLastStep + 1); }},
    {ifIRecognizeLastStep, ifIRecognizeLastStep, GoToNextTopic},
};
static_assert(WindowsWithin(pitchHeard, pitchFeedbackTopicStep, ifIRecognizeLastStep));
// clang-format on

void NarratePitch() {
    PerformDirections(pitchHeard);
    if (Narration.ScriptStep >= namingFirstStep && Narration.ScriptStep <= namingLastStep) {
        PlayCueNaming(*FindCue(PitchHeardCues, Narration.ScriptStep), IntroProgress.SungNote->Frequency);
    } else {
        PlayCues(PitchHeardCues);
    }
}

}  // namespace

void EnterPitchFeedback(ArrivalEnum arrival) { IntroProgress.PitchMeasured = arrival == ArrivalEnum::byScript; }

void DisplayPitchFeedback() {
    const bool failed = IntroProgress.PitchMeasured && !IntroProgress.SungNote;
    BeginPage(failed ? "Listen for a pitch results " : "Introduction: Place the pitch into relation");
    PerformDirections(directions);
    failed ? PlayCuesThenRetry(NoPitchCues) : NarratePitch();
    EndPage();
}

}  // namespace sonavo
