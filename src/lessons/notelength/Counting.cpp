/// The verdicts on the learner's two takes, counting the beats, and the whole note.

#include <algorithm>
#include <optional>
#include <span>
#include <string>

#include "base/Rounding.h"
#include "engine/Judge.h"
#include "engine/Options.h"
#include "engine/Timeline.h"
#include "frame/FrameClock.h"
#include "frame/Screens.h"
#include "frame/Text.h"
#include "lessons/narration/Claps.h"
#include "lessons/narration/DemoScore.h"
#include "lessons/narration/Narrator.h"
#include "lessons/narration/Page.h"
#include "lessons/notelength/Durations.h"
#include "lessons/notelength/NoteLengthPieces.h"
#include "lessons/notelength/NoteLengthScore.h"
#include "lessons/notelength/NoteLengthScript.h"
#include "lessons/notelength/NoteLengthTopics.h"
#include "scoreview/Glyphs.h"
#include "scoreview/Marks.h"
#include "scoreview/Score.h"

namespace sonavo {
namespace {

// A take is judged however its result was left, with NextPage, PreviousPage or by waiting.
void Judge() {
    NoteLengthProgress.Verdict.reset();
    if (NoteLengthProgress.HoldingTake) {
        NoteLengthProgress.Verdict = VerdictRec{LoudestClap() < audiblePeak, FindClapFault()};
    } else {
        LoadPiece(ClappingPiece());
        NoteLengthProgress.TakeEndMs = 0;
    }
}

bool TakeHasFault() { return NoteLengthProgress.Verdict && NoteLengthProgress.Verdict->Fault; }

NarrationCueRec From(const NarrationCueRec& cue, int step) {
    NarrationCueRec moved = cue;
    moved.FirstStep += step;
    moved.LastStep += step;
    return moved;
}

/// At the first step of the window the learner who came by a button goes on at `skipTo`.
void SayVerdict(int firstStep, CueTable noFault, int skipTo) {
    if (!NoteLengthProgress.Verdict) {
        if (Narration.ScriptStep == firstStep) JumpToStep(skipTo);
        return;
    }
    if (NoteLengthProgress.Verdict->TooSoft) return PlayCue(From(ClapsTooSoftCues.front(), firstStep));
    if (!NoteLengthProgress.Verdict->Fault) return PlayCue(From(noFault.front(), firstStep));
    const ClapFaultRec& fault = *NoteLengthProgress.Verdict->Fault;
    DrawClapFaultMarker(fault);
    PlayCue(Moved(From(ClapFaultCue(fault.Kind, 0, verdictSteps - 1), firstStep), ClapFaultX(fault)));
}

/// Behind the talking Purrin, the take stands without the conducting one.
void DrawTake() {
    Options.ShowCatFigure = false;
    DrawNoteLengthScore(View, NoteLengthProgress.TakeEndMs, Timeline.MelodyCursor, Timeline.ChordCursor);
}

void ShowPiece(PieceRec (*piece)(), bool counting = true) {
    NoteLengthProgress.HoldingTake = false;
    LoadPiece(piece());
    Scene = {.Counting = counting};
}

/// Under each quarter of the piece of sixteen, a beat a second.
void DrawBeatNumbers(int first, int x) {
    SetColor(black);
    for (int beat = 0; beat < 16; ++beat) {
        const std::string number = std::to_string(first + beat);
        DrawTextBack(number, x + 71.5 * beat - (number.size() > 1 ? 7 : 0), 282);
    }
}

void DrawMeasureBands(int count) {
    constexpr int edges[] = {142, 454, 761, 1069, 1365};
    constexpr double behindStaves = 12;
    for (int band = 0; band < count; ++band) {
        SetColor(band % 2 == 0 ? white : Color{0, 1, 0});
        FillRect({edges[band], edges[band + 1], 340, 580}, behindStaves);
    }
    constexpr int arrowEdges[] = {149, 453, 758, 1066};
    constexpr int labelXs[] = {270, 560, 840};
    const int arrows = std::min(count, 3);
    DrawMeasureArrows(std::span(arrowEdges).first(arrows + 1), std::span(labelXs).first(arrows));
}

void Note(int duration, int x, int y) { DrawNoteGlyph(duration, NoteStateEnum::future, 0, x, y); }

/// A quarter, a half and, from the next step on, the whole note that doubles it.
void DrawDoubledHalf(bool withWhole) {
    DrawEmptyStaves();
    Note(quarter, 294, 530);
    DrawDurationBracket(294, 530, 1000, pxPerMs);
    Note(half, 366, 530);
    DrawDurationBracket(366, 530, 2000, pxPerMs);
    if (!withWhole) return;
    Note(whole, 510, 530);
    DrawDurationBracket(510, 530, 4000, pxPerMs, Narration.ScriptStep >= theDurationIsDoubleStep + 20);
    SetColor(magenta);
    DrawTextLarge("Whole Note", 474, 600);
}

// The steps at which the rows under the whole note sound: its two halves, then its four quarters.
constexpr int halfSteps[] = {wholeByHalvesStep + 38, wholeByHalvesStep + 58};
constexpr int quarterSteps[] = {wholeByQuartersStep + 48, wholeByQuartersStep + 58, wholeByQuartersStep + 68,
                                wholeByQuartersStep + 78};

int RedFrom(std::span<const int> steps) {
    int red = 0;
    for (const int step : steps) red += Narration.ScriptStep >= step;
    return red;
}

/// The whole note over two halves over four quarters, with the brackets turning red as they sound.
void DrawValueRows(int shift = 0) {
    DrawEmptyStaves();
    ValueTreeRec tree{.OriginX = 294.0 - shift, .PxPerMs = pxPerMs, .Rows = {true, true, true, false, false}};
    if (Narration.ScriptStep >= wholeByHalvesStep) tree.Red[rowWhole] = 1;
    tree.Red[rowHalves] = Narration.ScriptStep >= wholeByQuartersStep ? 2 : RedFrom(halfSteps);
    tree.Red[rowQuarters] = Narration.ScriptStep >= valueRowsSlideStep ? 0 : RedFrom(quarterSteps);
    if (Narration.ScriptStep >= valueRowsSlideStep) tree.Red = {};
    DrawValueTree(tree);
}

/// Each half and each quarter of the value rows clicks at its step.
void ClickValueRows() {
    if (std::ranges::count(halfSteps, Narration.ScriptStep) > 0) Tone(fluteC5, true);
    if (std::ranges::count(quarterSteps, Narration.ScriptStep) > 0) Tone(fluteC4, true);
}

// The factor pictures load while a waiting bar runs, before Purrin gives his verdict on the take.
constexpr int countingLoadingStep = countingTopicStep + 2;
constexpr int countingLoadedStep = countingTopicStep + 22;
constexpr int longerNotesLoadingStep = longerNotesTopicStep + 80;
constexpr int longerNotesLoadedStep = longerNotesTopicStep + 120;

// clang-format off
constexpr DirectionRec counting[] = {
    {countingTopicStep, firstVerdictStep - 1, [] { DrawWaitingBar(Narration.ScriptStep - countingTopicStep, 62); }},
    {countingTopicStep, countingTopicStep, RestartTickGrid},
    {countingTopicStep + 1, countingTopicStep + 1, [] { JumpToStep(countingLoadingStep); }},
    {countingLoadingStep, countingLoadedStep - 1, [] { LoadFactorPictures(countingLoadedStep); }},
    {countingLoadedStep, firstVerdictStep - 1, [] { JumpToStep(firstVerdictStep); RestartTickGrid(); }},
    {firstVerdictStep, firstVerdictStep + verdictSteps - 1, [] { SayVerdict(firstVerdictStep, NoFaultCues, howDoMusiciansStep); }},
    {youWillHaveAChanceStep, youWillHaveAChanceStep, [] { if (!TakeHasFault()) JumpToStep(howDoMusiciansStep); }},
    {youWillHaveAChanceStep, howDoMusiciansStep - 1, [] { if (TakeHasFault()) PlayCues(SecondChanceCues); }},

    {beatAloneStep, beatAloneStep, [] { ShowPiece(QuartersPiece, false); }},
    {thereforeAsWeKnowStep, thereforeAsWeKnowStep, [] { ShowPiece(QuartersInBarsPiece); }},
    {nowToCountHalfStep, nowToCountHalfStep, [] { ShowPiece(HalvesPiece); }},
    {thisTimeReadStep, thisTimeReadStep, [] { ShowPiece(ClappingPiece); }},
    {beatAloneStep, afterAndImpressThemLastStep, DrawNoteLengthScene},
    {toControlTheNotesStep, anEasyWayIsToGiveStep - 1, [] { DrawNoteRing(378, 428); }},
    {theFirstBeatWouldStep, forExampleTheNumberStep - 1, [] { DrawBeatNumbers(1, 160); }},
    {forExampleTheNumberStep, thereforeAsWeKnowStep - 1, [] { DrawBeatNumbers(172, 143); }},
    {theFirstBeatWouldStep, theSecondBeatStep - 1, [] { DrawDigitRing(122, 252); }},
    {theSecondBeatStep, inThisWayYouCouldStep - 1, [] { DrawDigitRing(193, 252); }},
    {forExampleTheNumberStep, needsTooMuchStep - 1, [] { DrawDigitRing(259, 252); }},
    {thereforeAsWeKnowStep, aMeasureItselfStep - 1, [] { DrawMeasureBands(4); }},
    {aMeasureItselfStep, inTheMeasureStep - 1, [] { DrawMeasureBands(1); }},
    {inTheMeasureStep, theUpperNumberStep - 1, [] { DrawDigitRing(124, 252); }},
    {theUpperNumberStep, whenThatNumberStep - 1, [] { DrawDigitRing(84, 502); }},
    {whenThatNumberStep, andTheNumberingStep - 1, [] { DrawDigitRing(339, 252); }},
    {andTheNumberingStep, countingGivesStep - 1, [] { DrawDigitRing(432, 252); }},
    {youGiveANumberStep, albeitYouCountStep - 1, [] { DrawDigitRing(194, 252); }},
    {afterAndImpressThemLastStep, afterAndImpressThemLastStep, GoToNextTopic},
};
static_assert(WindowsWithin(counting, countingTopicStep, afterAndImpressThemLastStep));

constexpr DirectionRec longerNotes[] = {
    {longerNotesTopicStep, secondVerdictStep - 1, [] { DrawWaitingBar(Narration.ScriptStep - longerNotesTopicStep, 160); }},
    {longerNotesTopicStep, longerNotesTopicStep, RestartTickGrid},
    {longerNotesTopicStep + 40, longerNotesTopicStep + 40, [] { JumpToStep(longerNotesLoadingStep); }},
    {longerNotesLoadingStep, longerNotesLoadedStep - 1, [] { LoadFactorPictures(longerNotesLoadedStep); }},
    {longerNotesLoadedStep, secondVerdictStep - 1, [] { JumpToStep(secondVerdictStep); RestartTickGrid(); }},
    {secondVerdictStep, evenIfItDoesStep - 1, [] { SayVerdict(secondVerdictStep, NoFaultAgainCues, evenIfItDoesStep); }},
    {evenIfItDoesStep - 1, evenIfItDoesStep - 1, [] { if (TakeHasFault()) GoToTopic(topicSecondTake); }},

    {doubledHalfStep, weGetAWholeNoteStep - 1, [] { DrawDoubledHalf(false); }},
    {weGetAWholeNoteStep, wholeByHalvesStep - 1, [] { DrawDoubledHalf(true); }},
    {theDurationIsDoubleStep + 36, theDurationIsDoubleStep + 36, [] { Tone(fluteC6, true); }},
    {theDurationIsDoubleStep + 76, theDurationIsDoubleStep + 76, Hush},
    {wholeByHalvesStep, valueRowsSlideStep - 1, [] { DrawValueRows(); }},
    {wholeByHalvesStep, valueRowsSlideStep - 1, ClickValueRows},
    {halfSteps[1] + 20, halfSteps[1] + 20, Hush},
    {quarterSteps[3] + 10, quarterSteps[3] + 10, Hush},
    {valueRowsSlideStep, valueRowsSlideLastStep, [] { DrawValueRows(Slide(valueRowsSlideStep)); }},
    {valueRowsSlideStep, valueRowsSlideStep + 39, [] { DrawNarrator(At(555, 400)); }},
    {valueRowsSlideLastStep, valueRowsSlideLastStep, GoToNextTopic},
};
static_assert(WindowsWithin(longerNotes, longerNotesTopicStep, valueRowsSlideLastStep));
// clang-format on

void DisplayFeedback(int takeShownUntil, std::span<const DirectionRec> directions, CueTable cues) {
    if (Narration.ScriptStep < takeShownUntil) {
        DrawTake();
    } else {
        BeginFrame();
    }
    DrawHeading(IntroductionTitle());
    PerformDirections(directions);
    PlayCues(cues);
    EndPage();
}

}  // namespace

void EnterCounting(ArrivalEnum) { Judge(); }

void DisplayCounting() { DisplayFeedback(beatAloneStep, counting, CountingCues); }

void EnterLongerNotes(ArrivalEnum) { Judge(); }

void DisplayLongerNotes() { DisplayFeedback(doubledHalfStep, longerNotes, LongerNotesCues); }

}  // namespace sonavo
