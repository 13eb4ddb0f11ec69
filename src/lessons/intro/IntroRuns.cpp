#include "lessons/intro/IntroRuns.h"

#include "engine/CountOff.h"
#include "frame/FrameClock.h"
#include "frame/Sound.h"
#include "lessons/intro/IntroPictures.h"
#include "lessons/intro/IntroPieces.h"
#include "lessons/intro/IntroScore.h"
#include "lessons/intro/IntroScript.h"
#include "lessons/intro/IntroTopics.h"
#include "lessons/narration/DemoScore.h"
#include "lessons/narration/Demonstration.h"
#include "lessons/narration/Voice.h"
#include "scoreview/Feedback.h"
#include "scoreview/Figures.h"
#include "scoreview/Guides.h"
#include "scoreview/Oscilloscope.h"
#include "scoreview/Panels.h"
#include "scoreview/Staves.h"

namespace sonavo {
namespace {

struct RunRec {
    std::string_view Title;
    MessageIconEnum Icon;
    std::string_view Invitation;
    std::string_view Message;
    ScoreLineEnum Points;
    bool IsWaltz;
};

// clang-format off
constexpr RunRec beatRun{"Exercise: Keep the beat", iconClap, "Clap or snap to the beat", "Clap to the beat",
                         ScoreLineEnum::onBeat, false};
constexpr RunRec waltzRun{"Exercise: Rhythm Exercise", iconLoudness, "Vary your loudness with the waltz",
                          "Vary your voice with the waltz", ScoreLineEnum::loudness, true};
// clang-format on

/// Someone who pages quickly is not greeted by one first click after another.
constexpr int countOffPauseMs = 800;

struct RunStateRec {
    const RunRec* Run = &beatRun;
    int LastCountOffMs = 0;
    double LevelSum = 0;
    int LevelCount = 0;
};

RunStateRec RunState;

void DrawSong() {
    DrawStaffLines();
    DrawClefs();
    // The time signature is introduced with the waltz.
    if (RunState.Run->IsWaltz) DrawTimeSignature(View, ScoreInForce());
    DrawWrittenSong();
}

void DrawCountOff() {
    BeginPage(std::string(RunState.Run->Title) + " (Bar count off)", besideScores);
    DrawSong();
    DrawMetronome(View, ScoreInForce(), MetronomeStep());
    if (RunState.Run->IsWaltz) DrawSingleScore(View, ScoreInForce(), RunState.Run->Points);
    EndPage(iconCountOff, "Get in Sync with the beat", NavigationEnum::buttonsOnly);
}

void DrawRun() {
    BeginPage(RunState.Run->Title, besideScores);
    DrawScrollMarker(View);
    DrawSong();
    DrawTempo(ScoreInForce());
    DrawNowBar();
    DrawLoudnessCurve(View, ScoreInForce());
    DrawTimingWindows(View, ScoreInForce());
    DrawIllustration(pictureMicrophone, {1010, 110});
    DrawCatFigure(View, ScoreInForce());
    DrawOscilloscope(ScoreInForce());
    DrawSingleScore(View, ScoreInForce(), RunState.Run->Points);
    DrawSlownessNotice();
    EndPage(RunState.Run->Icon, RunState.Run->Message, NavigationEnum::buttonsOnly);
}

void Start() {
    RunState.LevelSum = 0;
    RunState.LevelCount = 0;
    if (RunState.Run->IsWaltz) PlayBufferOnSource(SoundSources[sourceAccompaniment], ClipBuffer(waltzBackingClip));
}

void AddLevel() {
    RunState.LevelSum += Analysis.WindowLevelSum;
    RunState.LevelCount += windowSamples;
}

void Invite(const RunRec& run) {
    RunState.Run = &run;
    BeginPage(IntroductionTitle(), besideScores);
    DrawSong();
    DrawScores(View, ScoreInForce());
    EndPage(run.Icon, run.Invitation, NavigationEnum::buttonsOnly);

    if (FrameClock.FrameStartTime <= RunState.LastCountOffMs + countOffPauseMs) return;
    RunState.LastCountOffMs = FrameClock.FrameStartTime;
    StartDemonstration({.DrawCountOff = DrawCountOff,
                        .DrawRun = DrawRun,
                        .Hearing = HearingEnum::listening,
                        .OnStart = Start,
                        .OnTick = AddLevel});
}

}  // namespace

void ResetIntroRuns() { RunState = {}; }

double MeanRunLevel() { return RunState.LevelSum / RunState.LevelCount; }

void EnterBeatRun(ArrivalEnum) {
    ReleasePictures(PianoFrames);
    ReleasePictures(WalkFrames);
    LoadBeatScore();
}

void DisplayBeatRun() { Invite(beatRun); }

void EnterWaltzRun(ArrivalEnum) { LoadWaltzScore(); }

void DisplayWaltzRun() { Invite(waltzRun); }

}  // namespace sonavo
