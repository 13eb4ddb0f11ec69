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

// Purrin glides to the piano once he has said where he puts it, and to the corner before the walk.
constexpr int glideToPianoStep = pianoTurnStep + 67;
constexpr int glideToCornerStep = timeVisibleStep + 44;

// clang-format off
constexpr DirectionRec directions[] = {
    {rangeFeedbackTopicStep, musiciansSimplyStep - 1, [] { DrawReferenceLines(); }},
    {rangeFeedbackTopicStep, rangeFeedbackTopicStep + 3, [] { DrawWaitingBar(Narration.ScriptStep - rangeFeedbackTopicStep, 4); }},
    {rangeFeedbackTopicStep + 1, rangeFeedbackTopicStep + 1, [] { LoadPictures(PianoFrames); }},
    {rangeFeedbackTopicStep + 2, rangeFeedbackTopicStep + 2, [] { LoadPictures(WalkFrames); }},
    {rangeFeedbackTopicStep + 3, rangeFeedbackTopicStep + 3, [] { ResumeNarrationAt(IntroProgress.RangeMeasured ? rangeHmmmStep : pianoTurnStep); }},
};
static_assert(WindowsWithin(directions, rangeFeedbackTopicStep, afterLetUsGoStep));

constexpr DirectionRec grandStaff[] = {
    {lowestNoteStep, highestNoteStep - 1, [] { DrawPitchBall(IntroProgress.SungRange->Low, lowMarker); }},
    {butWhatDoLowStep, pianoTurnStep - 1, [] { DrawPitchBall(IntroProgress.SungRange->Low, lowMarker); }},
    {highestNoteStep, pianoTurnStep - 1, [] { DrawPitchBall(IntroProgress.SungRange->High, highMarker); }},
    {eitherALineStep, onThePianoThereStep - 1, [] { GrowLines(0, 0, eitherALineStep); }},
    {fluteE2Step, onThePianoThereStep - 1, [] { GrowLines(1, 1, fluteE2Step); }},
    {lineG2Step + 1, onThePianoThereStep - 1, [] { GrowLines(2, lastLine, lineG2Step + 1); }},
    {fluteD2Step, onThePianoThereStep - 1, [] { GrowSpaces(0, 0, fluteD2Step); }},
    {fluteF2Step, onThePianoThereStep - 1, [] { GrowSpaces(1, 1, fluteF2Step); }},
    {spaceA2Step + 1, onThePianoThereStep - 1, [] { GrowSpaces(2, lastLine - 1, spaceA2Step + 1); }},
    {musiciansSimplyStep, fluteG2Step - 1, [] { DrawReferenceLines(0, middleCLine - 1); }},
    {musiciansSimplyStep, fluteF5Step - 1, [] { DrawReferenceLines(middleCLine + 1, lastLine); }},
    {fluteF5Step, fluteG2Step - 1, [] { DrawReferenceLines(middleCLine + 1, lastLine - 2); }},
    {fluteG2Step, walkFirstStep - 1, [] { DrawStaffLines(); }},
    {toUnderstandStep, afterGlideStep - 1, DrawPiano},
    {glideToPianoStep, whatDoWeSeeStep - 1, [] { GlideNarrator({750, 460}, {222, 250}, glideToPianoStep, whatDoWeSeeStep); }},
    {itIsThisOneStep, whichCorrespondsStep - 1, MarkMiddleCKey},
    {whichCorrespondsStep, musiciansSimplyStep - 1, [] { Highlight(LevelLineY(middleCLine)); }},
    {theyDrawShortStep, ledgerPauseStep, [] { DrawShortLines(middleCLine, 280); }},
    {fluteC4AgainStep, fluteG2LastStep, [] { DrawShortLines(middleCLine, 330); }},
    {fluteC4Step, fluteG2LastStep, [] { DrawTerm("Ledger Lines", 240, 643); }},
    {fluteF5Step, fluteG2LastStep, [] { DrawLedgerRows(lastLine - 1); }},
    {fluteG2Step, fluteG2LastStep, [] { DrawLedgerRows(0); }},
    {fluteG2LastStep + 1, afterGlideStep - 1, [] { GlideNarrator({750, 290}, {255, 310}, fluteG2LastStep + 1, afterGlideStep); }},
    {afterGlideStep + 21, bassStaffStep - 1, [] { DrawRing(ringTall, 200, 420); }},
    {trebleStaffStep, theTrebleClefStep - 1, [] { DrawTerm("Treble Staff", 240, 610); }},
    {theTrebleClefStep, wePutTheBassStep - 1, [] { DrawTrebleClef(); }},
    {theTrebleClefStep, bassStaffStep - 1, [] { DrawTerm("Treble Clef", 30, 610); }},
    {theTrebleClefStep + 10, bassStaffStep - 1, [] { Highlight(500); }},
    {bassStaffStep, timeVisibleStep - 1, [] { DrawRing(ringTall, 200, 299); }},
    {bassStaffStep, wePutTheBassStep - 1, [] { DrawTerm("Bass Staff", 240, 600); }},
    {wePutTheBassStep, walkFirstStep - 1, [] { DrawClefs(); }},
    {wePutTheBassStep, timeVisibleStep - 1, [] { DrawTerm("Bass Clef", 30, 315); }},
    {wePutTheBassStep + 10, timeVisibleStep - 1, [] { Highlight(420); }},
    {glideToCornerStep, walkFirstStep - 1, [] { GlideNarrator({70, 246}, {4, 95}, glideToCornerStep, walkFirstStep); }},
};
static_assert(WindowsWithin(grandStaff, rangeFeedbackTopicStep, afterLetUsGoStep));
// clang-format on

bool TapsKey(const NarrationCueRec& cue) { return cue.Clip.Kind == clipBank && cue.Figure.X == onKeyX; }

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
