/// The verdicts on the learner's two takes, counting the beats, and the whole note.

#include <optional>
#include <string>

#include "base/Rounding.h"
#include "engine/Judge.h"
#include "engine/Options.h"
#include "engine/Players.h"
#include "engine/Timeline.h"
#include "frame/FrameClock.h"
#include "frame/Screens.h"
#include "frame/Sound.h"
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
    DrawDurationBracket(510, 530, 4000, pxPerMs, Narration.ScriptStep >= 11274);
    SetColor(magenta);
    DrawTextLarge("Whole Note", 474, 600);
}

int RedFrom(std::initializer_list<int> steps) {
    int red = 0;
    for (const int step : steps) red += Narration.ScriptStep >= step;
    return red;
}

/// The whole note over two halves over four quarters, with the brackets turning red as they sound.
void DrawValueRows(int shift = 0) {
    DrawEmptyStaves();
    ValueTreeRec tree{.OriginX = 294.0 - shift, .PxPerMs = pxPerMs, .Rows = {true, true, true, false, false}};
    if (Narration.ScriptStep >= wholeByHalvesStep) tree.Red[rowWhole] = 1;
    tree.Red[rowHalves] = Narration.ScriptStep >= wholeByQuartersStep ? 2 : RedFrom({11371, 11391});
    tree.Red[rowQuarters] = Narration.ScriptStep >= valueRowsSlideStep ? 0 : RedFrom({11464, 11474, 11484, 11494});
    if (Narration.ScriptStep >= valueRowsSlideStep) tree.Red = {};
    DrawValueTree(tree);
}

void Click(SoundEnum flute) {
    PlayEffect(countNumClick);
    PlayFluteTone(flute);
}

void Hush() { StopSource(SoundSources[sourceMelody]); }

// clang-format off
constexpr DirectionRec counting[] = {
    {6710, 6771, [] { DrawWaitingBar(Narration.ScriptStep - 6710, 62); }},
    {6710, 6710, RestartTickGrid},
    {6711, 6711, [] { JumpToStep(6712); }},
    {6712, 6731, [] { LoadFactorPictures(6732); }},
    {6732, 6771, [] { JumpToStep(firstVerdictStep); RestartTickGrid(); }},
    {firstVerdictStep, firstVerdictStep + verdictSteps - 1, [] { SayVerdict(firstVerdictStep, NoFaultCues, 6992); }},
    {6892, 6892, [] { if (!TakeHasFault()) JumpToStep(6992); }},
    {6892, 6991, [] { if (TakeHasFault()) PlayCues(SecondChanceCues); }},

    {beatAloneStep, beatAloneStep, [] { ShowPiece(QuartersPiece, false); }},
    {8410, 8410, [] { ShowPiece(QuartersInBarsPiece); }},
    {9732, 9732, [] { ShowPiece(HalvesPiece); }},
    {10182, 10182, [] { ShowPiece(ClappingPiece); }},
    {beatAloneStep, 10368, DrawNoteLengthScene},
    {7299, 7430, [] { DrawNoteRing(378, 428); }},
    {7522, 8104, [] { DrawBeatNumbers(1, 160); }},
    {8105, 8409, [] { DrawBeatNumbers(172, 143); }},
    {7522, 7593, [] { DrawDigitRing(122, 252); }},
    {7594, 7678, [] { DrawDigitRing(193, 252); }},
    {8105, 8187, [] { DrawDigitRing(259, 252); }},
    {8410, 8545, [] { DrawMeasureBands(4); }},
    {8546, 8703, [] { DrawMeasureBands(1); }},
    {8704, 8804, [] { DrawDigitRing(124, 252); }},
    {8805, 8925, [] { DrawDigitRing(84, 502); }},
    {8926, 9027, [] { DrawDigitRing(339, 252); }},
    {9028, 9134, [] { DrawDigitRing(432, 252); }},
    {9783, 9868, [] { DrawDigitRing(194, 252); }},
    {10368, 10368, GoToNextTopic},
};

constexpr DirectionRec longerNotes[] = {
    {10388, 10547, [] { DrawWaitingBar(Narration.ScriptStep - 10388, 160); }},
    {10388, 10388, RestartTickGrid},
    {10428, 10428, [] { JumpToStep(10468); }},
    {10468, 10507, [] { LoadFactorPictures(10508); }},
    {10508, 10547, [] { JumpToStep(secondVerdictStep); RestartTickGrid(); }},
    {secondVerdictStep, 10667, [] { SayVerdict(secondVerdictStep, NoFaultAgainCues, 10668); }},
    {10667, 10667, [] { if (TakeHasFault()) GoToTopic(topicSecondTake); }},

    {doubledHalfStep, 11076, [] { DrawDoubledHalf(false); }},
    {11077, wholeByHalvesStep - 1, [] { DrawDoubledHalf(true); }},
    {11290, 11290, [] { Click(fluteC6); }},
    {11330, 11330, Hush},
    {wholeByHalvesStep, valueRowsSlideStep - 1, [] { DrawValueRows(); }},
    {11371, 11371, [] { Click(fluteC5); }},
    {11391, 11391, [] { Click(fluteC5); }},
    {11411, 11411, Hush},
    {11464, 11464, [] { Click(fluteC4); }},
    {11474, 11474, [] { Click(fluteC4); }},
    {11484, 11484, [] { Click(fluteC4); }},
    {11494, 11494, [] { Click(fluteC4); }},
    {11504, 11504, Hush},
    {valueRowsSlideStep, 11573, [] { DrawValueRows(Slide(valueRowsSlideStep)); }},
    {valueRowsSlideStep, 11552, [] { DrawNarrator(At(555, 400)); }},
    {11573, 11573, GoToNextTopic},
};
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
