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
    {19950, "Summary"},
    {19950, "- Staff"},
    {19973, "- Treble and Bass Clef"},
    {20018, "- Ledgerlines"},
    {20052, "- Quarter Notes"},
    {20090, "- TimeSignature"},
    {20123, "- Lyrics"},
    {20152, "- Accents"},
};

constexpr DirectionRec closing[] = {
    {18409, 18858, [] { DrawNowPlaying(pictureSerenade, {150, 340}, "\"The Moon on the Garden Wall\" by Sir Velvetpaw"); }},
    {19950, 20447, [] { DrawSummaryPanel(summary, {820, 230}, 210); }},
    {19950, 19972, [] { DrawRing(ringTall, 240, 299); }},
    {19973, 20017, [] { DrawRing(ringTall, -10, 420); }},
    {19973, 20017, [] { DrawRing(ringTall, -10, 299); }},
    {20018, 20051, RingLedgerLines},
    {20052, 20089, [] { DrawRing(ringTall, 350, 420); }},
    {20090, 20122, [] { DrawTimeSignatureRing(91, 424); }},
    {20123, 20151, [] { DrawRing(ringWide, 100, 250); }},
    {20152, 20223, [] { DrawSmallRing(239, 555); }},
    {20447, 20447, CompleteLesson},
};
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
