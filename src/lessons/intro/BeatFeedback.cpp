/// The answer to the clapping, the marks of a clap, and the music that leads from beat to rhythm.

#include "base/Rounding.h"
#include "engine/Options.h"
#include "engine/Timeline.h"
#include "frame/Palette.h"
#include "lessons/intro/IntroPictures.h"
#include "lessons/intro/IntroPieces.h"
#include "lessons/intro/IntroRuns.h"
#include "lessons/intro/IntroScore.h"
#include "lessons/intro/IntroScript.h"
#include "lessons/intro/IntroTopics.h"
#include "lessons/intro/RunResults.h"
#include "lessons/narration/Claps.h"
#include "lessons/narration/Narrator.h"
#include "scoreview/Feedback.h"
#include "scoreview/Guides.h"
#include "scoreview/NoteLayers.h"
#include "scoreview/TextRows.h"
#include "scoreview/VisibleNotes.h"

namespace sonavo {
namespace {

constexpr int markTop = 651;
constexpr int afterbeatMs = 400;
constexpr Point illustrationPlace{350, 220};

int TimeX(double msAfterNote, int note = IntroProgress.ShownNote) {
    return Nearest(TimeToX(View, Tables.Notes[note].StartMs + msAfterNote, Tables.Notes[note].SpacingMs)) + 1;
}

void Mark(Color color, double msAfterNote, int bottom = timingMarkBottom, int top = markTop) {
    DrawCurveMark(color, TimeX(msAfterNote), bottom, top);
}

int JustOffTheBeatMs() { return 10 * Options.BeatAccuracy + 8; }

void PointOutFault() {
    const ClapFaultRec fault = *JudgeClap(IntroProgress.ShownNote);
    SetColor(white);
    DrawLine({TimeX(0), 300}, {TimeX(0), 680}, backdropDepth, 3);
    PlayCuesAt(ClapFaultCues(fault.Kind), TimeX(fault.TimeMs - Tables.Notes[fault.Note].StartMs));
}

/// The learner's curve, flat where it should have been: between the second note and the third.
void DrawQuietGap() {
    DrawPlainNotes();
    DrawCountCurve(View);
    DrawCountingSyllables(View);
    const TickArray<int> peaks = Analysis.TickPeak;
    for (int tick = 0; tick <= Timeline.TickIndex; ++tick) {
        if (NoteAt(Analysis.TickTimeMs[tick]) == 1) Analysis.TickPeak[tick] = 2 * peakPerPixel;
    }
    DrawLoudnessCurve(View);
    Analysis.TickPeak = peaks;
    DrawRing(ringGap, 195, 580);
}

/// One more ring with each word that Purrin names.
void RingAccentedWords() {
    constexpr int stepsPerWord = 25;
    int step = neverStep;
    for (const int x : {322, 482, 677, 822}) {
        if (Narration.ScriptStep >= step) DrawRing(ringAccentedWord, x, 252);
        step += stepsPerWord;
    }
}

/// The zigzag is left out, since it would run through the loud syllables.
void DrawKingsLine() {
    DrawPlainNotes();
    DrawBeamsAndStems(View);
    DrawLoudnessCurve(View);
}

void DrawRock() { DrawNowPlaying(pictureRock, illustrationPlace, "\"Rooftop Rock\" by Purrin and the Whiskers"); }

/// Purrin walks to the first note once he has said that he will explain the colored lines.
constexpr int walkToFirstNoteStep = letMeExplainStep + 75;

// clang-format off
constexpr DirectionRec loading[] = {
    {beatFeedbackTopicStep, beatFeedbackTopicStep + 1, [] { DrawWaitingBar(Narration.ScriptStep - beatFeedbackTopicStep, 2); }},
    {beatFeedbackTopicStep + 1, beatFeedbackTopicStep + 1, [] { ResumeNarrationAt(prettyNoisyHereStep); }},
};
static_assert(WindowsWithin(loading, beatFeedbackTopicStep, afterBeforeTheWaltzStep));

constexpr DirectionRec offTheBeat[] = {
    {beatFeedbackTopicStep, otherwiseItShouldStep - 1, DrawOnBeatScore},
    {prettyNoisyHereStep, youShouldClapStep - 1, PointOutFault},
    {whenIStrikeStep, pleaseTryAgainStep - 1, [] { DrawCurveMark(onTimeColor, TimeX(0, 1), timingMarkBottom, markTop); }},
    {otherwiseItShouldStep, pleaseTryAgainStep - 1, DrawQuietGap},
    {pleaseTryAgainStep, pleaseTryAgainLastStep, DrawOnBeatScore},
};
static_assert(WindowsWithin(offTheBeat, beatFeedbackTopicStep, afterBeforeTheWaltzStep));

constexpr DirectionRec beatAndRhythm[] = {
    {beatFeedbackTopicStep, letUsLookAtItsNotesStep - 1, DrawOnBeatScore},
    {youMayHaveNoticedStep, letMeExplainStep - 1, [] { DrawRing(ringWide, 100, 580); }},
    {walkToFirstNoteStep, whenTheBeatIsDueStep - 1, [] { DrawNarrator(At(Glide(750, TimeX(0) - 40, walkToFirstNoteStep, whenTheBeatIsDueStep - 1), Glide(460, 440, walkToFirstNoteStep, whenTheBeatIsDueStep - 1))); }},
    {willChangeToRedStep, itIsVeryHardStep - 1, [] { Mark(spoiledColor, 0, timingMarkBottom, closeMarkTop); }},
    {iMakeTheLineStep, ifYouAreTooEarlyStep - 1, [] { Mark(closeColor, 0, markTop, Glide(markTop, closeMarkTop, iMakeTheLineStep, iMakeTheLineStep + 26)); }},
    {whenTheBeatIsDueStep, willChangeToRedStep - 1, [] { Mark(onTimeColor, 0); }},
    {iColorTheLineStep, andIfYouAreTooStep - 1, [] { Mark(earlyColor, -JustOffTheBeatMs()); }},
    {iColorItBlueStep, ifYouMakeANoiseStep - 1, [] { Mark(lateColor, JustOffTheBeatMs()); }},
    {beforeTheNextStep, willBeShownInLightStep - 1, [] { Mark({0.1, 0.1, 0.1}, afterbeatMs, loudnessBaseY, 629); }},
    {willBeShownInLightStep, itIsVeryHardStep - 1, [] { Mark(loudMiddleColor, afterbeatMs, Glide(loudnessBaseY, timingMarkBottom, alsoWithALongerStep, alsoWithALongerStep + 24), 629); }},
    {rockStep, heyILikeThatJustStep - 1, DrawRock},
    {secondRockStep, ohYeahStep - 1, DrawRock},
    {bluesStep, wowStep - 1, [] { DrawNowPlaying(pictureBlues, {350, 200}, "\"Empty Bowl Blues\" by Old Tom Tabby"); }},
    {mirvakStep, thisLineHasOnlyStep - 1, [] { DrawNowPlaying(pictureKing, illustrationPlace, "\"No Time for a Nap\" by King Mirvak"); }},
    {letUsLookAtItsNotesStep, letUsLookAtItsNotesStep, LoadRhythmDemoScore},
    {letUsLookAtItsNotesStep, iHaveMadeThemStep - 1, DrawKingsLine},
    {toHelpYouFollowStep, letUsDoASimpleStep - 1, [] { DrawLyrics(View, 0); }},
    {toHelpYouFollowStep, iHaveWrittenStep - 1, [] { DrawRing(ringCurve, 145, 612); }},
    {iHaveWrittenStep, weSeeTheLoudnessStep - 1, [] { DrawRing(ringWide, 100, 250); }},
    {weSeeTheLoudnessStep, theWordsStep - 1, [] { DrawRing(ringCurve, 145, 612); }},
    {neverStep, tempoIsHowFastStep - 1, RingAccentedWords},
    {hereAreTheNotesStep, iHaveMadeThemStep - 1, [] { DrawIllustration(pictureSheetMusic, {300, 300}); }},
    {iHaveMadeThemStep, iHaveMadeThemStep, LoadWaltzScore},
    {iHaveMadeThemStep, afterBeforeTheWaltzStep, DrawCountedNotes},
    {areMarkedWithAnAccentStep, listenToTheWaltzStep - 1, [] { DrawTerm("Accent", 130, 600); }},
    {blueDanubeStep, oneTwoThreeOneStep - 1, [] { DrawNowPlaying(pictureWaltz, {300, 220}, "a Viennese waltz, by the Ballroom Cats"); }},
    {afterBeforeTheWaltzStep, afterBeforeTheWaltzStep, GoToNextTopic},
};
static_assert(WindowsWithin(beatAndRhythm, beatFeedbackTopicStep, afterBeforeTheWaltzStep));
// clang-format on

void AskForAnotherTry(CueTable cues) {
    DrawOnBeatScore();
    PlayCuesThenRetry(cues);
}

void NarrateBeatAndRhythm() {
    PerformDirections(beatAndRhythm);
    PlayCues(IntroProgress.BeatResult == BeatResultEnum::fantastic ? GreatDrummerCues : FairDrummerCues);
    PlayCues(ClapMarksCues);
    PlayCuesAt(ClapColorCues, TimeX(0));
    PlayCues(RhythmCues);
}

void Narrate() {
    switch (IntroProgress.BeatResult.value_or(BeatResultEnum::passed)) {
        case BeatResultEnum::tooNoisy: return AskForAnotherTry(NoisyRoomCues);
        case BeatResultEnum::nothingHeard: return AskForAnotherTry(NoClapsCues);
        case BeatResultEnum::tooSoft: return AskForAnotherTry(SoftClapsCues);
        case BeatResultEnum::offTheBeat: PerformDirections(offTheBeat); return PlayCuesThenRetry(ClapAdviceCues);
        case BeatResultEnum::passed:
        case BeatResultEnum::fantastic: return NarrateBeatAndRhythm();
    }
}

int ChooseShownNote() {
    if (IntroProgress.BeatResult == BeatResultEnum::offTheBeat) {
        const auto fault = FindClapFault();
        return fault ? fault->Note : 0;
    }
    int note = 1;
    while (note < Tables.NoteCount - 1 && JudgeClap(note)) ++note;
    return note;
}

}  // namespace

void EnterBeatFeedback(ArrivalEnum arrival) {
    if (arrival == ArrivalEnum::byScript) {
        IntroProgress.BeatResult = JudgeBeatRun(MeanRunLevel());
    } else {
        IntroProgress.BeatResult.reset();
        LoadBeatDemoScore();
    }
    IntroProgress.ShownNote = ChooseShownNote();
}

void DisplayBeatFeedback() {
    const bool passed = IntroProgress.BeatResult >= BeatResultEnum::passed;
    BeginPage(passed ? "Introduction: Rhythm: Emphasis of sounds" : "Steady beat Exercise results: ", besideScores);
    PerformDirections(loading);
    Narrate();
    EndPage();
}

}  // namespace sonavo
