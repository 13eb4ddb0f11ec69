/// Halving the quarter into the eighth, the beam and the "and" between the beats; then counting the farm song.

#include <algorithm>
#include <span>
#include <string>

#include "base/Rounding.h"
#include "engine/Song.h"
#include "engine/View.h"
#include "frame/Text.h"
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
#include "scoreview/VisibleNotes.h"

namespace sonavo {
namespace {

/// The middle of a head, from the note's anchor.
constexpr int headCentre = 18;

void Note(int duration, int x, int y) { DrawNoteGlyph(duration, NoteStateEnum::future, 0, x, y); }

void DrawLabel(std::string_view label, int x, int y) {
    SetColor(magenta);
    DrawTextLarge(label, x, y);
}

/// A quarter, a half and a whole in a row, and with `eighth` an eighth before them.
void DrawThreeValues(bool eighth, bool redEighth = false) {
    DrawEmptyStaves();
    DrawNoteDot(364, 530);
    constexpr struct {
        int Duration, X, LengthMs;
    } notes[] = {{quarter, 294, 1000}, {half, 366, 2000}, {whole, 510, 4000}};
    for (const auto& [duration, x, lengthMs] : notes) {
        Note(duration, x, 530);
        DrawDurationBracket(x, 530, lengthMs, pxPerMs);
    }
    if (!eighth) return;
    Note(LengthEnum::eighth, 258, 530);
    DrawDurationBracket(258, 530, 500, pxPerMs, redEighth);
    DrawLabel("Eighth Note", 230, 600);
}

// The steps at which the two eighths sound, then the quarter that they make.
constexpr int eighthSteps[] = {afterItUsesHalfTheTimeStep + 10, afterItUsesHalfTheTimeStep + 20};
constexpr int quarterStep = afterItUsesHalfTheTimeStep + 30;
// The steps at which two more eighths join the beamed row.
constexpr int moreEighthsSteps[] = {afterThisConnectingStep + 10, afterThisConnectingStep + 20,
                                    afterThisConnectingStep + 30};

int Reached(std::span<const int> steps) {
    int count = 0;
    for (const int step : steps) count += Narration.ScriptStep >= step;
    return count;
}

/// The rows of the tree down to the first eighths, with or without their beam.
void DrawRows(bool beamed, int eighths = 2) {
    DrawEmptyStaves();
    DrawNoteDot(364, 530);
    ValueTreeRec tree{.PxPerMs = pxPerMs, .Eighths = eighths, .Beamed = beamed};
    if (Narration.ScriptStep >= eighthSteps[0] && Narration.ScriptStep < anotherEighthStep) {
        tree.Red[rowEighths] = Reached(eighthSteps);
        tree.Red[rowQuarters] = Narration.ScriptStep >= quarterStep;
    }
    DrawValueTree(tree);
}

/// Each eighth, and then the quarter that they make, clicks at its step.
void ClickRows() {
    if (std::ranges::count(eighthSteps, Narration.ScriptStep) > 0) Tone(fluteC3, true);
    if (Narration.ScriptStep == quarterStep) Tone(fluteC4, true);
}

/// The numbers of the beats under the tree and the first `ands` of the "and"s, `shift` to the left.
void DrawBeatSymbols(int ands, int shift = 0) {
    const auto x = [&](int ms) { return ms * View.PxPerMs + View.NotesStartX + 156 - shift; };
    SetColor({0.1, 0.1, 0.1});
    for (int beat = 0; beat < 4; ++beat) DrawText(std::to_string(beat + 1), x(1000 * beat), 282);
    for (int plus = 0; plus < ands; ++plus) DrawText("+", x(1000 * plus + 500), 282);
}

/// The beats under the tree, and the "and"s between them as they are introduced.
void DrawBeatsAndAnds(int ands) {
    DrawBeatSymbols(ands);
    SetColor({0.6, 0.5, 0.3});
    for (const int lineX : {311, 383, 455, 527}) DrawLine({lineX, 302}, {lineX, 372}, backdropDepth, 3);
    SetColor({1, 0, 0});
    const int redLines = Narration.ScriptStep >= plusSymbolStep ? 4 : Narration.ScriptStep >= newSymbolStep ? 1 : 0;
    for (int line = 0; line < redLines; ++line)
        DrawLine({347 + 72 * line, 302}, {347 + 72 * line, 372}, backdropDepth, 3);
}

void DrawSlidingTree(int shift) {
    DrawEmptyStaves();
    DrawNoteDot(364, 530);
    DrawValueTree({.OriginX = 294.0 - shift, .PxPerMs = pxPerMs});
    DrawBeatSymbols(4, shift);
}

void ShowPiece(PieceRec (*piece)(), SceneRec scene = {}) {
    LoadPiece(piece());
    Scene = scene;
}

// The farm song's marks stand by its notes: the eighths, the notes on a beat, the eighths between beats, the quarters.
constexpr int farmEighths[] = {0, 1, 3, 4, 6, 7, 8, 9};
constexpr int farmOnBeat[] = {0, 2, 3, 5, 6, 8, 10, 11};
constexpr int farmOffBeat[] = {1, 4, 7, 9};
constexpr int farmQuarters[] = {2, 5, 10, 11};

int HeadX(int note) { return NoteX(View, Tables.Notes[note]) + headCentre; }

/// Where the "and" of a quarter falls: half a beat after the quarter starts.
int AndX(int note) {
    const NoteRec& quarterNote = Tables.Notes[note];
    return Nearest(TimeToX(View, quarterNote.StartMs + Song.MsPerBeat / 2, quarterNote.SpacingMs)) + headCentre;
}

void PointAt(std::span<const int> notes, ArrowColorEnum color) {
    for (const int note : notes) DrawArrow(color, HeadX(note), 310, HeadX(note), 475, 2);
}

void DrawAnds(bool arrows, bool struck) {
    for (const int note : farmQuarters) {
        const int x = AndX(note);
        SetColor(black);
        DrawText("+", x - 4, 282);
        if (arrows) DrawArrow(ArrowColorEnum::red, x, 310, x, 475, 2);
        if (struck) DrawRedCross(x - 10, 277, x + 10, 297);
    }
}

void DrawBeatCounting() {
    PointAt(farmOnBeat, ArrowColorEnum::yellow);
    PointAt(farmOffBeat, ArrowColorEnum::green);
}

// clang-format off
constexpr DirectionRec shorterNotes[] = {
    {shorterNotesTopicStep, andGetAnEighthStep - 1, [] { DrawThreeValues(false); }},
    {andGetAnEighthStep, afterItUsesHalfTheTimeStep - 1, [] { DrawThreeValues(true, Narration.ScriptStep >= halfAQuarterStep); }},
    {afterItUsesHalfTheTimeStep, theNotesCanBeWrittenStep - 1, [] { DrawRows(false); }},
    {afterItUsesHalfTheTimeStep, theNotesCanBeWrittenStep - 1, ClickRows},
    {quarterStep + 20, quarterStep + 20, Hush},
    {theNotesCanBeWrittenStep, afterThisConnectingStep - 1, [] { DrawRows(true); }},
    {thisConnectingStep, afterThisConnectingStep - 1, [] { DrawLabel("Beam", 230, 420); }},
    {afterThisConnectingStep, butHowDoWeCountStep - 1, [] { DrawRows(true, 2 + 2 * Reached(moreEighthsSteps)); }},
    {butHowDoWeCountStep, afterHereDepictedStep - 1, [] { DrawEmptyStaves(); DrawNoteDot(364, 530); DrawValueTree({}); }},
    {toOurBeatStep, afterHereDepictedStep - 1, [] { DrawBeatsAndAnds(Narration.ScriptStep >= plusSymbolStep ? 4 : Narration.ScriptStep >= andSymbolStep ? 1 : 0); }},
    {afterHereDepictedStep, afterHereDepictedStep, Hush},
    {afterHereDepictedStep, weCountAsFollowsStep - 1, [] { DrawSlidingTree(Slide(afterHereDepictedStep)); }},
    {weCountAsFollowsStep, weCountAsFollowsStep, [] { ShowPiece(EighthsPiece); }},
    {weCountAsFollowsStep, farmSongTopicStep - 1, DrawNoteLengthScene},
    {shorterNotesEndStep, shorterNotesEndStep, GoToNextTopic},
};
static_assert(WindowsWithin(shorterNotes, shorterNotesTopicStep, farmSongTopicStep - 1));

constexpr DirectionRec farmSong[] = {
    {normalMusicPiecesStep, normalMusicPiecesStep, [] { ShowPiece(EighthsPiece); }},
    {inThisLineOfTheFarmStep, inThisLineOfTheFarmStep, [] { ShowPiece(FarmSongPiece, {.Lyrics = true}); }},
    {farmSongTopicStep, sixteenthsTopicStep - 1, DrawNoteLengthScene},
    {inThisLineOfTheFarmStep, alsoIfWeOnlyStep - 1, [] { PointAt(farmEighths, ArrowColorEnum::green); }},
    {iCountAlwaysStep, inThisWayIDoStep - 1, [] { DrawAnds(true, false); }},
    {inThisWayIDoStep, alsoIfWeOnlyStep - 1, [] { PointAt(farmQuarters, ArrowColorEnum::yellow); DrawAnds(true, Narration.ScriptStep >= clappingWrongStep); }},
    {alsoIfWeOnlyStep, afterListenToTheCorrectStep - 1, DrawBeatCounting},
    {alsoIfWeOnlyStep, listenToTheCorrectStep - 1, [] { DrawAnds(false, true); }},
    {farmSongEndStep, farmSongEndStep, GoToNextTopic},
};
static_assert(WindowsWithin(farmSong, farmSongTopicStep, sixteenthsTopicStep - 1));
// clang-format on

}  // namespace

void EnterShorterNotes(ArrivalEnum) {}

void DisplayShorterNotes() { NarrateTopic(shorterNotes, ShorterNotesCues); }

void EnterFarmSong(ArrivalEnum) { ShowPiece(EighthsPiece); }

void DisplayFarmSong() { NarrateTopic(farmSong, FarmSongCues); }

}  // namespace sonavo
