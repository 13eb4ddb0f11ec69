/// The opening piece, the demonstrations between the narrated topics, and the learner's two takes.

#include "engine/Options.h"
#include "engine/Timeline.h"
#include "frame/FrameClock.h"
#include "lessons/narration/DemoScore.h"
#include "lessons/narration/Narrator.h"
#include "lessons/narration/Page.h"
#include "lessons/notelength/NoteLengthPieces.h"
#include "lessons/notelength/NoteLengthScore.h"
#include "lessons/notelength/NoteLengthTopics.h"
#include "scoreview/Score.h"

namespace sonavo {
namespace {

constexpr int openingRunStep = 40;
constexpr int resultSteps = 55;

bool ShowingTake = false;

void Demonstrate(const PieceRec& piece, const NoteLengthDemoRec& demo, SceneRec scene = {}) {
    LoadPiece(piece);
    Scene = scene;
    StartDemonstration(NoteLengthDemonstration(demo));
}

void ShowTake() {
    TakeEndMs = CaptureClockMs;
    ShowingTake = true;
}

// clang-format off
constexpr DirectionRec opening[] = {
    {1, 23, [] { DrawWaitingBar(ScriptStep - 1, 22); }},
    {2, 2, [] { JumpToStep(23); }},
    {23, 23, RestartTickGrid},
    {24, openingRunStep, DrawNoteLengthScene},
    {24, openingRunStep, [] { DrawTwoSecondScale(0); }},
    {openingRunStep, openingRunStep, [] {
         Demonstrate(FarmSongPiece(), {"Introduction Note Length: OldMcDonalds", "Learn how the program works"},
                     {.Lyrics = true});
     }},
};
// clang-format on

}  // namespace

void EnterOpening(ArrivalEnum) {
    LoadPiece(FarmSongPiece());
    Scene = {.Lyrics = true};
}

void DisplayOpening() {
    BeginPage(IntroductionTitle());
    PerformDirections(opening);
    EndPage();
}

void EnterHalfNoteDemo(ArrivalEnum) {
    PieceRec piece = FourQuartersPiece();
    piece.Voice = VoiceEnum::male;
    Demonstrate(piece, {"Demo: Half Note", "Listen to the half note", DemoFigureEnum::halfNotes});
}

void EnterWholeNoteDemo(ArrivalEnum) {
    PieceRec piece = FourQuartersPiece();
    piece.Voice = VoiceEnum::male;
    Demonstrate(piece, {"Demo: Whole Note", "Listen to the whole note", DemoFigureEnum::wholeNote});
}

void EnterEighthsDemo(ArrivalEnum) {
    Demonstrate(EighthsPiece(), {"Demo: Eighth Notes", "Listen to the eighth notes"});
    BeatClicks = AssistanceClick = ClickEnum::RhythmClickVoice;
}

void EnterFarmSongDemo(ArrivalEnum) {
    Demonstrate(FarmSongPiece(), {"Demo: OldMcDonalds", "Listen to the counting"}, {.Lyrics = true});
    BeatClicks = AssistanceClick = ClickEnum::RhythmClickVoice;
}

void EnterSixteenthsDemo(ArrivalEnum) {
    Demonstrate(SixteenthsPiece(),
                {"Demo: Sixteenth Notes", "Listen to the sixteenth notes", DemoFigureEnum::valueTree});
    AssistanceClick = ClickEnum::beatClicks;
}

void EnterClapping(ArrivalEnum) {
    ShowingTake = false;
    LoadPiece(ClappingPiece());
    Scene = {};
    BeatClicks = ClickEnum::noClicks;
    DemonstrationRec run = NoteLengthDemonstration(
        {.Title = "Exercise: Half Note", .Message = "Clap the rhythm", .TimeScale = false, .Clapping = true});
    run.OnEnd = ShowTake;
    StartDemonstration(run);
}

void DisplayClappingResult() {
    if (!ShowingTake) return;
    DrawNoteLengthScore(TakeEndMs, MelodyCursor, ChordCursor);
    DrawHeading("See Feedback: " + std::string(LessonTopicName()), {.TitleX = 30, .RuleLeft = 25, .RuleRight = 1065});
    EndPage(iconInformation, "See Notes and Pitch Curve");
    if (ScriptStep >= resultSteps) GoToNextTopic();
}

}  // namespace sonavo
