/// The opening piece, the demonstrations between the narrated topics, and the learner's two takes.

#include "engine/Options.h"
#include "engine/Song.h"
#include "engine/Timeline.h"
#include "frame/FrameClock.h"
#include "frame/Sound.h"
#include "lessons/narration/DemoScore.h"
#include "lessons/narration/Narrator.h"
#include "lessons/narration/Page.h"
#include "lessons/notelength/NoteLengthPieces.h"
#include "lessons/notelength/NoteLengthScore.h"
#include "lessons/notelength/NoteLengthTopics.h"
#include "platform/Window.h"
#include "scoreview/Score.h"

namespace sonavo {
namespace {

/// The opening piece is loaded at once; the waiting bar fills up to this step.
constexpr int openingLoadedStep = 23;
constexpr int openingRunStep = 40;
constexpr int resultSteps = 55;
/// After the half and the whole note have sounded, a moment of quiet before Purrin goes on.
constexpr int pauseAfterDemoMs = 800;

void Demonstrate(const PieceRec& piece, const NoteLengthDemoRec& demo, SceneRec scene = {}) {
    NoteLengthProgress.HoldingTake = false;
    LoadPiece(piece);
    Scene = scene;
    StartDemonstration(NoteLengthDemonstration(demo));
}

// While the quarters are sung, the half notes sound on the flute, and in the whole-note demonstration the whole note
// an octave above them. No chord or accompaniment plays in these pieces, so their sources are free.
constexpr int halfNoteMs = 2000;

void SoundHalfNotes() {
    if (Tables.Notes[0].PlayedAtMs == notPlayed && FrameClock.CaptureClockMs < halfNoteMs)
        PlayFluteTone(fluteC5, sourceChords);
    if (Tables.Notes[2].PlayedAtMs == notPlayed && FrameClock.CaptureClockMs >= halfNoteMs)
        PlayFluteTone(fluteC5, sourceChords);
}

void SoundWholeNote() {
    if (Tables.Notes[0].PlayedAtMs == notPlayed && FrameClock.CaptureClockMs < halfNoteMs)
        PlayFluteTone(fluteC6, sourceAccompaniment);
    SoundHalfNotes();
}

/// The last frame of the run stays while the topic waits. The run's last tick may have waited for its block.
void BeginPause() {
    StopSource(SoundSources[sourceChords]);
    StopSource(SoundSources[sourceAccompaniment]);
    NoteLengthProgress.PauseStartMs = ElapsedMs();
}

void DemonstrateHeldNotes(const NoteLengthDemoRec& demo, void (*sounds)()) {
    PieceRec piece = FourQuartersPiece();
    piece.Voice = VoiceEnum::male;
    NoteLengthProgress.HoldingTake = false;
    LoadPiece(piece);
    Scene = {};
    DemonstrationRec run = NoteLengthDemonstration(demo);
    run.OnSounds = sounds;
    run.OnEnd = BeginPause;
    StartDemonstration(run);
}

void ShowTake() {
    NoteLengthProgress.TakeEndMs = FrameClock.CaptureClockMs;
    NoteLengthProgress.ShowingTake = NoteLengthProgress.HoldingTake = true;
}

// clang-format off
constexpr DirectionRec opening[] = {
    {scriptFirstStep, openingLoadedStep, [] { DrawWaitingBar(Narration.ScriptStep - scriptFirstStep, openingLoadedStep); }},
    {scriptFirstStep + 1, scriptFirstStep + 1, [] { JumpToStep(openingLoadedStep); }},
    {openingLoadedStep, openingLoadedStep, RestartTickGrid},
    {openingLoadedStep + 1, openingRunStep, DrawNoteLengthScene},
    {openingLoadedStep + 1, openingRunStep, [] { DrawTwoSecondScale(0); }},
    {openingRunStep, openingRunStep, [] {
         Demonstrate(FarmSongPiece(),
                     {.Title = "Introduction Note Length: OldMcDonalds",
                      .Message = "Learn how the program works",
                      .Icon = iconInformation},
                     {.Lyrics = true});
     }},
};
static_assert(WindowsWithin(opening, scriptFirstStep, openingRunStep));
// clang-format on

}  // namespace

void EnterOpening(ArrivalEnum) {
    NoteLengthProgress.HoldingTake = false;
    LoadPiece(FarmSongPiece());
    Scene = {.Lyrics = true};
}

void DisplayOpening() {
    BeginPage(IntroductionTitle());
    PerformDirections(opening);
    EndPage();
}

void EnterHalfNoteDemo(ArrivalEnum) {
    DemonstrateHeldNotes({.Title = "Demo: Half Note",
                          .Message = "Listen to the half note",
                          .Figure = DemoFigureEnum::halfNotes,
                          .CountOffTitle = "Demo: Half Note Demo Count Off"},
                         SoundHalfNotes);
}

void EnterWholeNoteDemo(ArrivalEnum) {
    DemonstrateHeldNotes({.Title = "Demo: Whole Note",
                          .Message = "Listen to the whole note",
                          .Figure = DemoFigureEnum::wholeNote,
                          .CountOffTitle = "Demo: Whole Note Demo Count Off"},
                         SoundWholeNote);
}

void DisplayPauseAfterDemo() {
    if (FrameClock.FrameStartTime >= NoteLengthProgress.PauseStartMs + pauseAfterDemoMs) GoToNextTopic();
}

void EnterEighthsDemo(ArrivalEnum) {
    Demonstrate(EighthsPiece(), {.Title = "Demo: Eighth Notes",
                                 .Message = "Listen to the eighth notes",
                                 .CountOffTitle = "Demo: Eighth Note Demo Count Off"});
    Options.BeatClicks = Options.AssistanceClick = ClickEnum::rhythmClickVoice;
}

void EnterFarmSongDemo(ArrivalEnum) {
    Demonstrate(FarmSongPiece(), {"Demo: OldMcDonalds", "Listen to the counting"}, {.Lyrics = true});
    Options.BeatClicks = Options.AssistanceClick = ClickEnum::rhythmClickVoice;
}

void EnterSixteenthsDemo(ArrivalEnum) {
    Demonstrate(SixteenthsPiece(), {.Title = "Demo: Sixteenth Notes",
                                    .Message = "Listen to the sixteenth notes",
                                    .Figure = DemoFigureEnum::valueTree,
                                    .CountOffTitle = "Demo: Sixteenth Note Demo Count Off"});
    Options.AssistanceClick = ClickEnum::beatClicks;
}

void EnterClapping(ArrivalEnum) {
    NoteLengthProgress.ShowingTake = NoteLengthProgress.HoldingTake = false;
    LoadPiece(ClappingPiece());
    Scene = {};
    Options.BeatClicks = ClickEnum::noClicks;
    DemonstrationRec run = NoteLengthDemonstration({.Title = "Exercise: Half Note",
                                                    .Message = "Clap the rhythm",
                                                    .TimeScale = false,
                                                    .Clapping = true,
                                                    .Icon = iconClap});
    run.OnEnd = ShowTake;
    StartDemonstration(run);
}

void DisplayClappingResult() {
    if (!NoteLengthProgress.ShowingTake) return;
    DrawNoteLengthScore(View, NoteLengthProgress.TakeEndMs, Timeline.MelodyCursor, Timeline.ChordCursor);
    DrawHeading("See Feedback: " + std::string(LessonTopicName()), {.TitleX = 30, .RuleLeft = 25, .RuleRight = 1065});
    EndPage(iconInformation, "See Notes and Pitch Curve", NavigationEnum::boxed, DrawMessageBarNarrow);
    if (Narration.ScriptStep >= resultSteps) GoToNextTopic();
}

}  // namespace sonavo
