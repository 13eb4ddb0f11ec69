#include "lessons/intro/TimeWalk.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Players.h"
#include "lessons/intro/IntroPictures.h"
#include "lessons/intro/IntroScript.h"
#include "lessons/narration/Lesson.h"
#include "lessons/narration/Narrator.h"
#include "lessons/narration/Page.h"
#include "lessons/narration/Voice.h"
#include "scoreview/NoteLayers.h"
#include "scoreview/Staves.h"

namespace sonavo {
namespace {

constexpr int walkLastStep = steadyBeatStep - 1;
constexpr Point walkStart{30, 95};
constexpr int pixelsPerStep = 5;

/// Whenever Purrin nears the window's edge, a bar grows to where he is. Then it shrinks, and takes him back with it.
struct DistanceBarRec {
    int FirstStep;
    int Length;
};
constexpr DistanceBarRec distanceBars[] = {{5412, 1005}, {5636, 1120}};
constexpr int barHalfSteps = 25;

// The ball's path.
constexpr int ballOffset = 148;
constexpr int zigzagLeft = 206;
constexpr double strokeWidth = 67.5;
constexpr int floorY = 105;
constexpr int bounceHeight = 95;
constexpr Color pathColor{0.5, 0, 0.3};

int Grown(const DistanceBarRec& bar) { return Glide(0, bar.Length, bar.FirstStep, bar.FirstStep + barHalfSteps); }

int Shrunk(const DistanceBarRec& bar) {
    return Glide(0, bar.Length, bar.FirstStep + barHalfSteps, bar.FirstStep + 2 * barHalfSteps);
}

/// After the walk, where it ended.
int WalkerX() {
    int x =
        static_cast<int>(walkStart.X) + pixelsPerStep * (std::min(Narration.ScriptStep, walkLastStep) - walkFirstStep);
    for (const DistanceBarRec& bar : distanceBars) x -= Shrunk(bar);
    return x;
}

void DrawDistanceBars() {
    SetColor({1, 0, 0.3});
    for (const DistanceBarRec& bar : distanceBars) {
        const int length = Grown(bar) - Shrunk(bar);
        if (length == 0) continue;
        DrawLine({0, 150}, {walkStart.X + length, 150}, backdropDepth);
        FillRect({0, walkStart.X + length, 90, 140}, 9);
    }
}

void Walk() {
    constexpr MouthEnum talking[] = {mouthNarrow, mouthHalfOpen, mouthWide, mouthWide, mouthHalfOpen};
    constexpr int stepsPerBounce = 28;
    const int step = Narration.ScriptStep - walkFirstStep;
    if (step > 0 && step % (stepsPerBounce / 2) == 0)
        PlayEffect(step % stepsPerBounce == 0 ? countNumClick : countAndClick);

    PlayCuesAt(WalkCues, std::min(WalkerX(), windowWidth - 100));
    const Point place{WalkerX(), walkStart.Y};
    const std::optional<int> talkStep = TalkStep();
    const MouthEnum mouth = talkStep ? talking[*talkStep % std::size(talking)] : mouthSmile;
    DrawSetPicture(WalkFrames, step % WalkFrames.Count(), place);
    DrawSetPicture(IntroPictures, pictureWalkingMouth + int{mouth}, place, pictureDepth - 1);
}

/// From the top left, up to the ball.
void DrawZigzag(double bottom, double height) {
    const double strokes = (WalkerX() + ballOffset - zigzagLeft) / strokeWidth;
    const auto pointAfter = [&](double stroke) {
        return Point{zigzagLeft + stroke * strokeWidth, bottom + height * std::abs(std::fmod(stroke, 2) - 1)};
    };
    std::vector<Point> path;
    for (int stroke = 0; stroke < strokes; ++stroke) path.push_back(pointAfter(stroke));
    path.push_back(pointAfter(strokes));
    SetColor(pathColor);
    DrawLineStrip(path, 9, 3);
}

void DrawBeatLines() {
    SetColor(pathColor);
    for (double x = zigzagLeft; x < WalkerX() + ballOffset; x += strokeWidth)
        DrawLine({x, floorY}, {x, 605}, backdropDepth);
}

// clang-format off
constexpr DirectionRec directions[] = {
    {walkFirstStep, walkLastStep, DrawDistanceBars},
    {afterTheSteadyBeatStep, nowLetUsSeeStep - 1, DrawBeatLines},
    {andMarkStep + 1, iHavePutQuarterStep - 1, [] { DrawZigzag(Glide(floorY, 635, bounceFlattensStep, nowLetUsSeeStep), Glide(bounceHeight, 35, bounceFlattensStep, nowLetUsSeeStep)); }},
    {walkFirstStep, walkLastStep, Walk},
    {iHavePutQuarterStep, afterLetUsGoStep, [] { DrawNoteHeads(View); }},
    {iHavePutQuarterStep, iWillBounceTheBallStep - 1, [] { DrawTerm("Quarter Notes", 160, 600); }},
    {afterLetUsGoStep, afterLetUsGoStep, GoToNextTopic},
};
static_assert(WindowsWithin(directions, rangeFeedbackTopicStep, afterLetUsGoStep));
// clang-format on

}  // namespace

void NarrateTimeWalk() {
    DrawStaffLines();
    DrawClefs();
    PerformDirections(directions);
    PlayCues(KeepTheBeatCues);
}

}  // namespace sonavo
