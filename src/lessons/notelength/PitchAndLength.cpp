/// How the staff shows pitch, three ways of showing a note's length that fail, and the symbols that double and halve
/// it; then why a half note misses the second beat.

#include <string>

#include "base/Rounding.h"
#include "frame/FrameClock.h"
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
#include "scoreview/Panels.h"

namespace sonavo {
namespace {

constexpr int noteX = 364;
constexpr int middleCY = 480;
constexpr int oneSecondPx = 72;

void Note(int duration, double x, int y, char accidental = ' ') {
    DrawNoteGlyph(duration, NoteStateEnum::future, 0, x, y);
    DrawAccidental(x, y, accidental, NoteStateEnum::future);
}

void Bracket(double x, int y, int durationMs, bool red = false) { DrawDurationBracket(x, y, durationMs, pxPerMs, red); }

struct MoveRec {
    int FirstStep;
    int Y;
    char Accidental;
};

/// The single note on the staff moves with the tones of the three runs.
int MovingNoteY(const MoveRec* moves, int count, char* accidental = nullptr) {
    int y = middleCY;
    for (int move = 0; move < count && Narration.ScriptStep >= moves[move].FirstStep; ++move) {
        y = moves[move].Y;
        if (accidental) *accidental = moves[move].Accidental;
    }
    return y;
}

constexpr MoveRec climbing[] = {{afterHigherStep, 480, ' '},
                                {afterHigherStep + 29, 490, ' '},
                                {afterHigherStep + 54, 500, ' '},
                                {afterHigherStep + 79, 510, ' '},
                                {afterHigherStep + 104, 520, ' '}};
constexpr MoveRec falling[] = {{afterOrLowerOnTheStaffStep, 480, ' '},
                               {afterOrLowerOnTheStaffStep + 29, 470, ' '},
                               {afterOrLowerOnTheStaffStep + 54, 460, ' '},
                               {afterOrLowerOnTheStaffStep + 79, 450, ' '},
                               {afterOrLowerOnTheStaffStep + 104, 440, ' '}};
constexpr MoveRec halfSteps[] = {{afterInPrintedMusicStep, 480, ' '},
                                 {afterInPrintedMusicStep + 29, 480, '^'},
                                 {afterInPrintedMusicStep + 54, 490, ' '},
                                 {afterInPrintedMusicStep + 79, 490, '^'},
                                 {afterInPrintedMusicStep + 104, 500, ' '}};

void DrawSingleNote(int y = middleCY, char accidental = ' ') {
    DrawEmptyStaves();
    DrawLedgerLines(noteX, 460, 1);
    Note(whole, noteX, y, accidental);
}

void DrawMovingNote(const MoveRec (&moves)[5], int rise) {
    char accidental = ' ';
    const int y = MovingNoteY(moves, 5, &accidental);
    DrawSingleNote(y, accidental);
    // A sharp raises the pitch by half a step, and the marker of the sounding pitch with it.
    const int dotY = y + (accidental == '^' ? 5 : 0);
    DrawNoteDot(noteX, dotY);
    DrawNarrator(At(400, rise == 0 ? y - 90 : dotY - 90));
}

void DrawNoteWithLine(bool red = false) {
    DrawSingleNote();
    Bracket(noteX, middleCY, 4000, red);
}

void DrawRaster() {
    DrawNoteWithLine();
    DrawNoteLengthScene();
}

void DrawMilliseconds() {
    DrawSingleNote();
    SetColor(black);
    DrawText("3876", noteX + 35, 455);
}

void DrawTwoPlayers() {
    DrawEmptyStaves();
    SetColor(black);
    DrawTextLarge("Player one", 244, 451);
    DrawTextLarge("Player two", 244, 521);
    constexpr int xs[] = {364, 459, 554};
    constexpr const char* first[] = {"3876", "824", "4700"};
    constexpr const char* second[] = {"1312", "3388", "2050"};
    for (int note = 0; note < 3; ++note) {
        DrawLedgerLines(xs[note], 460, 1);
        DrawNoteGlyph(whole, NoteStateEnum::future, 0, xs[note], 480);
        DrawNoteGlyph(whole, NoteStateEnum::past, 0, xs[note], 550);
        SetColor(black);
        DrawText(first[note], xs[note] + 35, 455);
        DrawText(second[note], xs[note] + 35, 525);
    }
}

void DrawNoteValues() {
    DrawEmptyStaves();
    constexpr int lengths[] = {sixteenth, eighth, quarter, half, whole};
    // The sixteenth stands closer to the eighth than the other notes to each other.
    constexpr int noteXs[] = {164, 224, 294, 364, 434};
    for (int value = 0; value < 5; ++value) {
        Note(lengths[value], noteXs[value], 530);
        DrawRest(lengths[value], 504 + 70 * value, 520, NoteStateEnum::future);
    }
}

void DrawValuesRing() {
    DrawNoteValues();
    DrawSetPicture(FactorPictures, 1, Rect::At(125, 452, 749, 135));
}

void DrawFactor(int entry, int x) { DrawSetPicture(FactorPictures, entry, Point{x, 455}); }
void DrawHalving(int x) { DrawFactor(2, x); }
void DrawDoubling(int x) { DrawFactor(3, x); }

void DrawLabel(std::string_view label, int x) {
    SetColor(magenta);
    DrawTextLarge(label, x, 600);
}

void DrawQuarter(bool bracket = false, bool red = false) {
    DrawEmptyStaves();
    DrawTempo();
    Note(quarter, 294, 530);
    if (bracket) Bracket(294, 530, 1000, red);
}

void DrawHalfNote() {
    DrawEmptyStaves();
    Note(quarter, 294, 530);
    Bracket(294, 530, 1000);
    Note(half, 294 + oneSecondPx, 530);
    Bracket(294 + oneSecondPx, 530, 2000);
    DrawLabel("Half Note", 350);
}

struct RedRec {
    int First = 0;
    int Second = 0;
    int Half = 0;
};

// The steps at which the two quarters sound, and the half under them.
constexpr RedRec quartersSound{.First = twoQuarterNotesStep + 35, .Second = twoQuarterNotesStep + 45};
constexpr int halfSounds = asOneHalfNoteStep + 38;

/// Two quarters over one half; each bracket turns red from its step on.
void DrawQuartersOverHalf(RedRec red = {}, int shift = 0) {
    const auto isRed = [](int step) { return step != 0 && Narration.ScriptStep >= step; };
    for (int quarterNote = 0; quarterNote < 2; ++quarterNote) {
        const int x = 294 + oneSecondPx * quarterNote - shift;
        Note(quarter, x, 480);
        Bracket(x, 480, 1000, isRed(quarterNote == 0 ? red.First : red.Second));
    }
    Note(half, 294 - shift, 550);
    Bracket(294 - shift, 550, 2000, isRed(red.Half));
}

void DrawThirdBeatLine() {
    constexpr int risesFrom = thatMeansAfterStep + 20;
    if (Narration.ScriptStep < risesFrom) return;
    SetColor({1, 0, 0});
    DrawLine({436, 570}, {436, 570 - (Narration.ScriptStep - risesFrom) * 140.0 / 144}, backdropDepth, 3);
}

/// Two bars of two quarters over one half each.
void DrawTwoBars() {
    DrawEmptyStaves();
    DrawTempo();
    for (int beat = 0; beat < 4; ++beat) {
        Note(quarter, 294 + oneSecondPx * beat, 480);
        Bracket(294 + oneSecondPx * beat, 480, 1000);
    }
    for (int halfNote = 0; halfNote < 2; ++halfNote) {
        Note(half, 294 + 2 * oneSecondPx * halfNote, 550);
        Bracket(294 + 2 * oneSecondPx * halfNote, 550, 2000);
    }
}

void ShowPieceAt(int step, PieceRec (*piece)()) {
    if (Narration.ScriptStep != step) return;
    LoadPiece(piece());
    Scene = {};
}

// The factor pictures load while the waiting bar runs, and the staves are emptied while Purrin is still silent.
constexpr int picturesLoadingStep = pitchAndLengthTopicStep + 2;
constexpr int picturesLoadedStep = pitchAndLengthTopicStep + 22;
constexpr int stavesEmptiedStep = lessonBeginsStep + 21;

// clang-format off
constexpr DirectionRec pitchAndLength[] = {
    {pitchAndLengthTopicStep, lessonBeginsStep - 1, DrawNoteLengthScene},
    {pitchAndLengthTopicStep, lessonBeginsStep - 1, [] { DrawWaitingBar(Narration.ScriptStep - pitchAndLengthTopicStep, 62); }},
    {pitchAndLengthTopicStep, pitchAndLengthTopicStep, RestartTickGrid},
    {pitchAndLengthTopicStep + 1, pitchAndLengthTopicStep + 1, [] { JumpToStep(picturesLoadingStep); }},
    {picturesLoadingStep, picturesLoadedStep - 1, [] { LoadFactorPictures(picturesLoadedStep); }},
    {picturesLoadedStep, lessonBeginsStep - 1, [] { JumpToStep(lessonBeginsStep); RestartTickGrid(); }},
    {lessonBeginsStep, stavesEmptiedStep - 1, DrawNoteLengthScene},
    {stavesEmptiedStep, weJustPutTheNoteStep - 1, DrawEmptyStaves},
    {weJustPutTheNoteStep, afterHigherStep - 1, [] { DrawSingleNote(); }},
    {afterHigherStep, orLowerOnTheStaffStep - 1, [] { DrawMovingNote(climbing, 0); }},
    {afterHigherStep + 4, afterHigherStep + 4, [] { Tone(fluteC4); }},
    {climbing[1].FirstStep, climbing[1].FirstStep, [] { Tone(fluteD4); }},
    {climbing[2].FirstStep, climbing[2].FirstStep, [] { Tone(fluteE4); }},
    {climbing[3].FirstStep, climbing[3].FirstStep, [] { Tone(fluteF4); }},
    {climbing[4].FirstStep, climbing[4].FirstStep, [] { Tone(fluteG4); }},
    {orLowerOnTheStaffStep, afterOrLowerOnTheStaffStep - 1, [] { DrawSingleNote(); }},
    {afterOrLowerOnTheStaffStep, inWesternMusicStep - 1, [] { DrawMovingNote(falling, 0); }},
    {afterOrLowerOnTheStaffStep + 4, afterOrLowerOnTheStaffStep + 4, [] { Tone(fluteC4); }},
    {falling[1].FirstStep, falling[1].FirstStep, [] { Tone(fluteB3); }},
    {falling[2].FirstStep, falling[2].FirstStep, [] { Tone(fluteA3); }},
    {falling[3].FirstStep, falling[3].FirstStep, [] { Tone(fluteG3); }},
    {falling[4].FirstStep, falling[4].FirstStep, [] { Tone(fluteF3); }},
    {inWesternMusicStep, afterInPrintedMusicStep - 1, [] { DrawSingleNote(); }},
    {afterInPrintedMusicStep, butWhatAboutStep - 1, [] { DrawMovingNote(halfSteps, 1); }},
    {afterInPrintedMusicStep + 4, afterInPrintedMusicStep + 4, [] { Tone(fluteC4); }},
    {halfSteps[1].FirstStep, halfSteps[1].FirstStep, [] { Tone(fluteCis4); }},
    {halfSteps[2].FirstStep, halfSteps[2].FirstStep, [] { Tone(fluteD4); }},
    {halfSteps[3].FirstStep, halfSteps[3].FirstStep, [] { Tone(fluteDis4); }},
    {halfSteps[4].FirstStep, halfSteps[4].FirstStep, [] { Tone(fluteE4); }},
    {butWhatAboutStep, weCouldSimplyStep - 1, [] { DrawSingleNote(); }},
    {weCouldSimplyStep, theLengthOfTheLineStep - 1, [] { DrawNoteWithLine(); }},
    {theLengthOfTheLineStep, butWithoutARasterStep - 1, [] { DrawNoteWithLine(true); }},
    {butWithoutARasterStep, aRasterShowsStep - 1, [] { DrawNoteWithLine(); }},
    {aRasterShowsStep, aRasterShowsStep, [] { ShowPieceAt(aRasterShowsStep, QuartersPiece); }},
    {aRasterShowsStep, anotherVeryFlexibleStep - 1, DrawRaster},
    {aRasterShowsStep, thisProgramPlacesStep - 1, [] { DrawOneSecondGrid(71.5); }},
    {thenThereAreTooStep, anotherVeryFlexibleStep - 1, [] { DrawOneSecondGrid(17.875); }},
    {anotherVeryFlexibleStep, andMuchMoreImportantStep - 1, DrawMilliseconds},
    {andMuchMoreImportantStep, theEasySolutionStep - 1, DrawTwoPlayers},
    {theEasySolutionStep, theMusiciansStep - 1, [] { DrawSingleNote(); }},
    {theMusiciansStep, withTheNumberStep - 1, DrawValuesRing},
    {withTheNumberStep, theDurationOfABeatStep - 1, DrawNoteValues},
    {doubleStep, orHalfTheTimeStep - 1, [] { DrawDoubling(300); }},
    {orHalfTheTimeStep, ofAnEntityStep - 1, [] { DrawHalving(230); }},
    {ofAnEntityStep, notesTooStep - 1, [] { DrawDoubling(300); DrawHalving(230); }},
    {theDoubledStep, orHalvedNotesStep - 1, [] { DrawDoubling(372); }},
    {orHalvedNotesStep, theAdvantageStep - 1, [] { DrawHalving(166); }},
    {theDurationOfABeatStep, weAlreadyKnowStep - 1, DrawNoteValues},
    {theDurationOfABeatStep, weAlreadyKnowStep - 1, [] { DrawTempo(); }},
    {theDurationOfABeatStep, theCostIsFlexibilityStep - 1, DrawTempoRing},
    {weAlreadyKnowStep, thatIsTheNoteStep - 1, [] { DrawNoteRing(234, 428); }},
    {weAlreadyKnowStep, theDurationOfABeatIsSetStep - 1, [] { DrawLabel("Quarter Note", 270); }},
    {itLooksLikeThisAFilledStep, theDurationOfABeatIsSetStep - 1, [] { DrawQuarter(); }},
    {theDurationOfABeatIsSetStep, thisNoteIsCalledStep - 1, [] { DrawQuarter(true, Narration.ScriptStep < twiceAsLongStep); }},
    {theDurationOfABeatIsSetStep, twiceAsLongStep - 1, DrawTempoRing},
    {thisNoteIsCalledStep, twoQuarterNotesStep - 1, DrawHalfNote},
    {twoQuarterNotesStep, afterThatMeansAfterStep - 1, DrawEmptyStaves},
    {twoQuarterNotesStep, useTheSameTimeStep - 1, [] { DrawQuartersOverHalf(quartersSound); }},
    {quartersSound.First, quartersSound.First, [] { Tone(fluteC4, true); }},
    {quartersSound.Second, quartersSound.Second, [] { Tone(fluteC4, true); }},
    {twoQuarterNotesStep + 55, twoQuarterNotesStep + 55, Hush},
    {useTheSameTimeStep, asOneHalfNoteStep - 1, [] { DrawQuartersOverHalf({useTheSameTimeStep, useTheSameTimeStep}); }},
    {asOneHalfNoteStep, thatMeansAfterStep - 1, [] { DrawQuartersOverHalf({asOneHalfNoteStep, asOneHalfNoteStep, halfSounds}); }},
    {halfSounds, halfSounds, [] { Tone(fluteC5, true); }},
    {asOneHalfNoteStep + 58, asOneHalfNoteStep + 58, Hush},
    {thatMeansAfterStep, afterThatMeansAfterStep - 1, [] { DrawQuartersOverHalf(); DrawThirdBeatLine(); }},
    {afterThatMeansAfterStep, pitchAndLengthEndStep, [] { DrawEmptyStaves(); DrawTempo(); DrawQuartersOverHalf({}, Slide(afterThatMeansAfterStep)); }},
    {afterThatMeansAfterStep + 40, afterThatMeansAfterStep + 40, Hush},
    {pitchAndLengthEndStep, pitchAndLengthEndStep, GoToNextTopic},
};
static_assert(WindowsWithin(pitchAndLength, pitchAndLengthTopicStep, pitchAndLengthEndStep));

constexpr DirectionRec missingTheBeat[] = {
    {whatHappensToTheHalfStep, afterInsteadLetUsStep - 1, DrawTwoBars},
    {theHalfNoteMissesStep, wellEveryMusicStep - 1, [] { DrawArrow(ArrowColorEnum::red, 365, 472, 365, 525, 2); }},
    {afterInsteadLetUsStep, afterInsteadLetUsStep, [] { ShowPieceAt(afterInsteadLetUsStep, ClappingPiece); }},
    {afterInsteadLetUsStep, afterInsteadLetUsLastStep, DrawNoteLengthScene},
    {afterInsteadLetUsLastStep, afterInsteadLetUsLastStep, GoToNextTopic},
};
static_assert(WindowsWithin(missingTheBeat, whatHappensToTheHalfStep, afterInsteadLetUsLastStep));
// clang-format on

}  // namespace

void EnterPitchAndLength(ArrivalEnum) {
    LoadPiece(FarmSongPiece());
    Scene = {.Lyrics = true};
}

void DisplayPitchAndLength() { NarrateTopic(pitchAndLength, PitchAndLengthCues); }

void EnterMissingTheBeat(ArrivalEnum) {}

void DisplayMissingTheBeat() { NarrateTopic(missingTheBeat, MissingTheBeatCues); }

}  // namespace sonavo
