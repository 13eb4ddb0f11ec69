/// Which instrument plays the melody? The answer leads to the closing words and the summary.

#include "base/Random.h"
#include "frame/ScreenDriver.h"
#include "lessons/intro/IntroPictures.h"
#include "lessons/intro/IntroPieces.h"
#include "lessons/intro/IntroScore.h"
#include "lessons/intro/IntroScript.h"
#include "lessons/intro/IntroTopics.h"
#include "lessons/narration/DemoScore.h"
#include "lessons/narration/Narrator.h"
#include "lessons/narration/Voice.h"
#include "scoreview/Panels.h"
#include "scoreview/TextRows.h"

namespace sonavo {
namespace {

constexpr HeadingRec heading{200, 185};

WidgetRec InstrumentButton(int instrument, std::string caption, const std::string& name) {
    const auto answer = [instrument] {
        IntroProgress.AnsweredWrongly = instrument != IntroProgress.QuizInstrument;
        GoToNextTopic();
    };
    const std::string purpose = " if you think " + name + " is playing the melody";
    return Button(std::move(caption), Rect::At(290 + 120 * instrument, 313, 90, 18), answer,
                  {"Click" + purpose, "Release Button" + purpose});
}

WidgetRec InstrumentButtons[] = {
    InstrumentButton(0, "Trumpet", "a trumpet"),  //
    InstrumentButton(1, "Guitar", "a guitar"),    //
    InstrumentButton(2, "Piano", "a piano"),      //
    InstrumentButton(3, "Organ", "an organ"),     //
    InstrumentButton(4, "Violin", "a violin"),
};

void DrawMelody() {
    DrawEmptyStaves();
    DrawWrittenSong();
    DrawLyrics(View, 0);
    DrawScores(View);
}

void RingLedgerLines() {
    SetColor(termColor);
    DrawLine({250, 460}, {280, 460}, backdropDepth, 2);
    DrawSmallRing(224, 423);
    DrawSmallRing(738, 423);
}

// clang-format off
constexpr PanelLineRec summary[] = {
    {recapStaffStep, "Summary"},
    {recapStaffStep, "- Staff"},
    {recapClefsStep, "- Treble and Bass Clef"},
    {recapLedgerLinesStep, "- Ledgerlines"},
    {recapQuarterNotesStep, "- Quarter Notes"},
    {recapTimeSignatureStep, "- TimeSignature"},
    {recapLyricsStep, "- Lyrics"},
    {recapAccentsStep, "- Accents"},
};

constexpr DirectionRec closing[] = {
    {toKnowYouStep, byTheWayStep - 1, [] { DrawNowPlaying(pictureSerenade, {150, 340}, "\"The Moon on the Garden Wall\" by Sir Velvetpaw"); }},
    {recapStaffStep, afterExploreTheLessonsStep, [] { DrawSummaryPanel(summary, {820, 230}, 210); }},
    {recapStaffStep, recapClefsStep - 1, [] { DrawRing(ringTall, 240, 299); }},
    {recapClefsStep, recapLedgerLinesStep - 1, [] { DrawRing(ringTall, -10, 420); }},
    {recapClefsStep, recapLedgerLinesStep - 1, [] { DrawRing(ringTall, -10, 299); }},
    {recapLedgerLinesStep, recapQuarterNotesStep - 1, RingLedgerLines},
    {recapQuarterNotesStep, recapTimeSignatureStep - 1, [] { DrawRing(ringTall, 350, 420); }},
    {recapTimeSignatureStep, recapLyricsStep - 1, [] { DrawTimeSignatureRing(91, 424); }},
    {recapLyricsStep, recapAccentsStep - 1, [] { DrawRing(ringWide, 100, 250); }},
    {recapAccentsStep, duringTheNextStep - 1, [] { DrawSmallRing(239, 555); }},
    {afterExploreTheLessonsStep, afterExploreTheLessonsStep, CompleteLesson},
};
static_assert(WindowsWithin(closing, givingUpStep, afterExploreTheLessonsStep));
// clang-format on

}  // namespace

void EnterInstrumentQuiz(ArrivalEnum) {
    if (!IntroProgress.QuizInstrument)
        IntroProgress.QuizInstrument = RandomInt(static_cast<int>(QuizMelodyCues.size()));
    IntroProgress.AnsweredWrongly = false;
    LoadQuizScore();
    SetTopicWidgets(AddressesOf(InstrumentButtons));
    StartCueClip(QuizMelodyCues[*IntroProgress.QuizInstrument]);
}

void DisplayInstrumentQuiz() {
    BeginPage("Exercise: Which instrument plays the melody", heading);
    DrawMelody();
    DrawIllustration(pictureInstruments, {250, 190});
    EndPage(iconChoose, "Which button plays the melody?");
    if (Narration.ScriptStep == givingUpStep) GoToNextTopic();
}

void DisplayInstrumentFeedback() {
    BeginPage(
        Narration.ScriptStep < notationStep ? "Introduction: Uniqueness of voice" : "Introduction: Music notation",
        heading);
    DrawMelody();
    if (IntroProgress.AnsweredWrongly) {
        PlayCuesThenRetry(WrongInstrumentCues);
    } else {
        PerformDirections(closing);
        PlayCues(ClosingCues);
    }
    EndPage();
}

}  // namespace sonavo
