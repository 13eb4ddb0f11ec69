/// The answer to the low and the high note, and how the keys of a piano become the grand staff.

#include <algorithm>
#include <vector>

#include "lessons/intro/IntroPictures.h"
#include "lessons/intro/IntroPieces.h"
#include "lessons/intro/IntroScript.h"
#include "lessons/intro/IntroTopics.h"
#include "lessons/intro/PitchLines.h"
#include "lessons/intro/TimeWalk.h"
#include "lessons/narration/Narrator.h"
#include "lessons/narration/Page.h"
#include "scoreview/Staves.h"

namespace sonavo {
namespace {

/// A major third.
constexpr double narrowestRange = 1.25;

constexpr int lastLine = levelLineCount - 1;
constexpr double lineDepth = 10;
constexpr Color lineColor{0, 0.1, 0.1};
constexpr Color highlightColor{1, 0, 0.2};

/// The right end of a line that starts to grow at that step.
int GrownTo(int firstStep) { return std::clamp(30 * (Narration.ScriptStep - firstStep), 1, 1023); }

void GrowLines(int first, int last, int firstStep) {
    SetColor(lineColor);
    for (int line = first; line <= last; ++line) {
        DrawLine({1, LevelLineY(line)}, {GrownTo(firstStep), LevelLineY(line)}, lineDepth);
    }
}

void DrawDashes(int left, int right, int y, int dash, int period, double width = 1) {
    std::vector<Point> ends;
    for (int x = left; x < right; x += period) ends.insert(ends.end(), {{x, y}, {x + dash, y}});
    DrawLines(ends, lineDepth, width);
}

/// Each space has the number of the line below it.
void GrowSpaces(int first, int last, int firstStep) {
    SetColor(lineColor);
    for (int space = first; space <= last; ++space) DrawDashes(1, GrownTo(firstStep), LevelLineY(space) + 10, 2, 8);
}

void DrawShortLines(int line, int right) {
    SetColor(termColor);
    DrawDashes(250, right, LevelLineY(line), 30, 50, 2);
}

void DrawLedgerRows(int lowerLine) {
    DrawShortLines(lowerLine, 780);
    DrawShortLines(lowerLine + 1, 780);
}

void Highlight(int y, int left = 1, int right = 1023) {
    SetColor(highlightColor);
    DrawLine({left, y}, {right, y}, pictureDepth + 0.5, 3);
}

void MarkMiddleCKey() {
    for (const int edge : {-5, 5}) Highlight(LevelLineY(middleCLine) + edge, 150, 216);
}

void DrawPiano() {
    const int frame = std::clamp((Narration.ScriptStep - pianoTurnStep) / 2, 0, PianoFrames.Count() - 1);
    DrawSetPicture(PianoFrames, frame, Point{120, 114}, illustrationDepth);
}

void GlideNarrator(Point from, Point to, int firstStep, int lastStep) {
    DrawNarrator(At(Glide(from.X, to.X, firstStep, lastStep), Glide(from.Y, to.Y, firstStep, lastStep)));
}

// clang-format off
constexpr DirectionRec directions[] = {
    {3098, 4304, [] { DrawReferenceLines(); }},
    {3098, 3101, [] { DrawWaitingBar(Narration.ScriptStep - 3098, 4); }},
    {3099, 3099, [] { LoadPictures(PianoFrames); }},
    {3100, 3100, [] { LoadPictures(WalkFrames); }},
    {3101, 3101, [] { ResumeNarrationAt(IntroProgress.RangeMeasured ? 3103 : pianoTurnStep); }},
};

constexpr DirectionRec grandStaff[] = {
    {lowestNoteStep, highestNoteStep - 1, [] { DrawPitchBall(IntroProgress.SungRange->Low, lowMarker); }},
    {3306, pianoTurnStep - 1, [] { DrawPitchBall(IntroProgress.SungRange->Low, lowMarker); }},
    {highestNoteStep, pianoTurnStep - 1, [] { DrawPitchBall(IntroProgress.SungRange->High, highMarker); }},
    {3644, 4034, [] { GrowLines(0, 0, 3644); }},
    {3704, 4034, [] { GrowLines(1, 1, 3704); }},
    {3765, 4034, [] { GrowLines(2, lastLine, 3765); }},
    {3859, 4034, [] { GrowSpaces(0, 0, 3859); }},
    {3919, 4034, [] { GrowSpaces(1, 1, 3919); }},
    {3980, 4034, [] { GrowSpaces(2, lastLine - 1, 3980); }},
    {4305, 4688, [] { DrawReferenceLines(0, middleCLine - 1); }},
    {4305, 4596, [] { DrawReferenceLines(middleCLine + 1, lastLine); }},
    {4597, 4688, [] { DrawReferenceLines(middleCLine + 1, lastLine - 2); }},
    {4689, walkFirstStep - 1, [] { DrawStaffLines(); }},
    {3370, 4788, DrawPiano},
    {3503, 3542, [] { GlideNarrator({750, 460}, {222, 250}, 3503, 3543); }},
    {4122, 4206, MarkMiddleCKey},
    {4207, 4304, [] { Highlight(LevelLineY(middleCLine)); }},
    {4392, 4493, [] { DrawShortLines(middleCLine, 280); }},
    {4494, 4738, [] { DrawShortLines(middleCLine, 330); }},
    {4474, 4738, [] { DrawTerm("Ledger Lines", 240, 643); }},
    {4597, 4738, [] { DrawLedgerRows(lastLine - 1); }},
    {4689, 4738, [] { DrawLedgerRows(0); }},
    {4739, 4788, [] { GlideNarrator({750, 290}, {255, 310}, 4739, 4789); }},
    {4810, 5009, [] { DrawRing(ringTall, 200, 420); }},
    {4839, 4974, [] { DrawTerm("Treble Staff", 240, 610); }},
    {4975, 5115, [] { DrawTrebleClef(); }},
    {4975, 5009, [] { DrawTerm("Treble Clef", 30, 610); }},
    {4985, 5009, [] { Highlight(500); }},
    {5010, timeVisibleStep - 1, [] { DrawRing(ringTall, 200, 299); }},
    {5010, 5115, [] { DrawTerm("Bass Staff", 240, 600); }},
    {5116, walkFirstStep - 1, [] { DrawClefs(); }},
    {5116, timeVisibleStep - 1, [] { DrawTerm("Bass Clef", 30, 315); }},
    {5126, timeVisibleStep - 1, [] { Highlight(420); }},
    {5216, walkFirstStep - 1, [] { GlideNarrator({70, 246}, {4, 95}, 5216, walkFirstStep); }},
};
// clang-format on

bool TapsKey(const NarrationCueRec& cue) {
    constexpr int taps[] = {3569, 3634, 3694, 3754, 3814, 3849, 3909, 3969, 4145};
    return std::ranges::count(taps, cue.FirstStep) > 0;
}

void NarrateGrandStaff() {
    PerformDirections(grandStaff);
    const NarrationCueRec* found = FindCue(GrandStaffCues, Narration.ScriptStep);
    if (!found) return;
    NarrationCueRec cue = *found;
    if (cue.FirstStep == lowestNoteStep) return PlayCueNaming(cue, IntroProgress.SungRange->Low);
    if (cue.FirstStep == highestNoteStep) return PlayCueNaming(cue, IntroProgress.SungRange->High);
    if (TapsKey(cue)) cue.Figure.Pose = TapPose(cue.FirstStep);
    PlayCue(cue);
}

std::string_view Title() {
    if (Narration.ScriptStep < timeVisibleStep) return "Introduction: Understanding Low and high: The Grand Staff";
    return Narration.ScriptStep < steadyBeatStep ? "Introduction: Making time visible"
                                                 : "Introduction: The steady beat";
}

}  // namespace

void EnterRangeFeedback(ArrivalEnum arrival) {
    IntroProgress.RangeMeasured = arrival == ArrivalEnum::byScript;
    LoadBeatScore();
}

void DisplayRangeFeedback() {
    const bool failed =
        IntroProgress.RangeMeasured &&
        (!IntroProgress.SungRange || narrowestRange * IntroProgress.SungRange->Low > IntroProgress.SungRange->High);
    BeginPage(failed ? "Move the ball results: " : Title());
    PerformDirections(directions);
    if (failed) {
        PlayCuesThenRetry(IntroProgress.SungRange ? NarrowRangeCues : NoRangeCues);
    } else if (Narration.ScriptStep < walkFirstStep) {
        NarrateGrandStaff();
    } else {
        NarrateTimeWalk();
    }
    EndPage();
}

}  // namespace sonavo
