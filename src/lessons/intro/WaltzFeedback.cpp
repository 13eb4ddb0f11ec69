/// The answer to the waltz, the colours of the loudness curve, the time signature, and the sound of instruments.

#include "base/Rounding.h"
#include "engine/Judge.h"
#include "engine/Take.h"
#include "engine/View.h"
#include "frame/Palette.h"
#include "lessons/intro/IntroPictures.h"
#include "lessons/intro/IntroPieces.h"
#include "lessons/intro/IntroScore.h"
#include "lessons/intro/IntroScript.h"
#include "lessons/intro/IntroTopics.h"
#include "lessons/intro/RunResults.h"
#include "lessons/narration/Narrator.h"
#include "scoreview/Feedback.h"
#include "scoreview/VisibleNotes.h"

namespace sonavo {
namespace {

constexpr int fullScalePeak = 32768;

/// The bar of the loudness curve that is being explained. A take that has passed has both.
int ShownTick() { return *(Narration.ScriptStep < accentWalkStep ? FirstNormalTick() : FirstAccentTick()); }

int TickX(int tick) { return Nearest(TimeToX(View, Analysis.TickTimeMs[tick], Analysis.TickSpacingMs[tick])) + 1; }

/// Clears the curve around the bar, so that the marks stand out.
void MarkBand(VerdictEnum verdict, double lowPeak, double highPeak) {
    const int x = TickX(ShownTick());
    SetColor(white);
    FillRect({x - 6, x + 6, loudnessBaseY - 3, PeakY(fullScalePeak) + 3}, illustrationDepth + 1);
    DrawCurveMark(LoudnessColor(verdict), x, loudnessBaseY + lowPeak / peakPerPixel,
                  loudnessBaseY + highPeak / peakPerPixel);
}

/// The range that counts as right, filling up again and again.
void FillBand(int lowPeak, int highPeak) {
    constexpr int period = 20;
    MarkBand(verdictOk, lowPeak, lowPeak + (highPeak - lowPeak) * (Narration.ScriptStep % period + 1.0) / period);
}

/// A tick's time is its end, which may lie in the next note.
NoteRec& AccentedNote() { return Tables.Notes[NoteAt(Analysis.TickTimeMs[*FirstAccentTick()] - Nearest(tickMs))]; }

void WalkToTick(int fromX, int firstStep, int lastStep) {
    DrawNarrator(At(Glide(fromX, TickX(ShownTick()) - 40, firstStep, lastStep), 460));
}

/// Purrin walks to the shown note after "As before, the curve shows the loudness."
constexpr int walkToBandStep = asBeforeStep + 84;
// The band in which a normal note, and then an accented one, counts as right is filled in while Purrin names it.
constexpr int normalBandFilledStep = thatMeansStep + 55;
constexpr int loudBandFilledStep = emphasizedNotesStep + 87;

// clang-format off
constexpr DirectionRec loudnessAndInstruments[] = {
    {walkToBandStep, purpleMeansJustStep - 1, [] { WalkToTick(home.X, walkToBandStep, purpleMeansJustStep - 1); }},
    {purpleMeansJustStep, normalBandFilledStep - 1, [] { MarkBand(verdictOk, 0, Analysis.TickPeak[ShownTick()]); }},
    {normalBandFilledStep, accentWalkStep - 1, [] { FillBand(softPeakLimit, loudPeakLimit); }},
    {louderSoundsStep, accentWalkStep - 1, [] { MarkBand(verdictHigh, loudPeakLimit, fullScalePeak); }},
    {andSofterSoundsStep, accentWalkStep - 1, [] { MarkBand(verdictLow, 0, softPeakLimit); }},
    {accentWalkStep, emphasizedNotesStep - 1, [] { WalkToTick(home.X, accentWalkStep, emphasizedNotesStep - 1); }},
    {emphasizedNotesStep, loudBandFilledStep - 1, [] { MarkBand(verdictOk, 0, Analysis.TickPeak[ShownTick()]); }},
    {loudBandFilledStep, forSoftNotesStep - 1, [] { FillBand(loudPeakLimit, fullScalePeak); }},
    {toGetRecognizedStep + 39, forSoftNotesStep - 1, [] { MarkBand(verdictLow, 0, loudPeakLimit); }},
    {forSoftNotesStep, forSoftNotesStep, [] { AccentedNote().Dynamic = softDynamic; }},
    {forSoftNotesStep + 122, upInTheCornerStep - 1, [] { FillBand(audiblePeak, softPeakLimit); MarkBand(verdictHigh, softPeakLimit, fullScalePeak); }},
    {upInTheCornerStep, upInTheCornerStep, [] { AccentedNote().Dynamic = loudDynamic; }},
    {upInTheCornerStep, inAdditionThereStep - 1, [] { DrawRing(ringScores, -24, 666); }},
    {inAdditionThereStep, wePlayThreeStep - 1, [] { DrawTimeSignatureRing(53, 424); }},
    {theTimeSignatureStep, inAWaltzStep - 1, [] { DrawTerm("Time Signature", 10, 590); }},
    {wePlayThreeStep, quarterNotesStep - 1, [] { DrawSmallRing(80, 502); }},
    {quarterNotesStep, beforeWeStartStep - 1, [] { DrawSmallRing(80, 465); }},
    {startBrovansStep, wellThatWasOnlyStep - 1, [] { DrawNowPlaying(pictureBand, {300, 140}, ""); }},
    {revealBrovansStep, theBrovansUseStep - 1, [] { DrawNowPlaying(pictureBand, {300, 140}, "\"Down the Stairs\" by the Brovans"); }},
    {clickTheRightLastStep, clickTheRightLastStep, GoToNextTopic},
};
static_assert(WindowsWithin(loudnessAndInstruments, youShouldSpeakStep, clickTheRightLastStep));
// clang-format on

void NarrateLoudness() {
    PerformDirections(loudnessAndInstruments);
    PlayCues(SilenceCues);
    PlayCuesAt(LoudnessBandCues, TickX(ShownTick()));
    PlayCues(InstrumentCues);
}

void Narrate() {
    switch (IntroProgress.RhythmResult) {
        case WaltzResultEnum::tooQuiet: return PlayCuesThenRetry(QuietWaltzCues);
        case WaltzResultEnum::noAccent: return PlayCuesThenRetry(NoAccentCues);
        case WaltzResultEnum::noNormalNote: return PlayCuesThenRetry(NoNormalNoteCues);
        case WaltzResultEnum::passed: return NarrateLoudness();
    }
}

}  // namespace

void EnterWaltzFeedback(ArrivalEnum arrival) {
    const bool measured = arrival == ArrivalEnum::byScript;
    if (!measured) LoadWaltzDemoScore();
    IntroProgress.RhythmResult = measured ? JudgeWaltzRun() : WaltzResultEnum::passed;
    // The run has scrolled its first notes away, and it is those that Purrin talks about.
    RewindView();
}

void DisplayWaltzFeedback() {
    const bool passed = IntroProgress.RhythmResult == WaltzResultEnum::passed;
    BeginPage(passed ? "introduction: Instruments" : "Rhythm Exercise: Feedback", besideScores);
    DrawLoudnessScore();
    Narrate();
    EndPage();
}

}  // namespace sonavo
