#include "screens/score/ScoreOverview.h"

#include "content/Catalogue.h"
#include "engine/Song.h"
#include "frame/ScreenDriver.h"
#include "frame/Sound.h"
#include "frame/SoundBank.h"
#include "scoreview/Figures.h"
#include "screens/lesson/LessonScreens.h"
#include "screens/score/RunResult.h"
#include "users/GradeColor.h"
#include "users/Users.h"

namespace sonavo {
namespace {

/// Purrin repeats himself after about a quarter of an hour.
constexpr int feedbackPeriodFrames = 19000;

constexpr LabelRec labels[] = {
    {"User:", 30, 630},
    {"Tessitura:", 470, 630},
    {"Lesson:", 30, 560},
    {"PersonalScore", 300, 560},
    {"Tessit.", 430, 560},
    {"HighScore ", 530, 560},
    {"Tessit. ", 620, 560},
    {"Who: ", 710, 560},
    {"Your Score for this Exercise:", 30, 470},
    {"Continue with replay ....", 410, 230},
    {"Choose new Lesson  ......", 410, 208},
};

/// In the order of `ExerciseTypeEnum`.
const std::string exerciseTypeNames[] = {"Pitch",
                                         "Rhythm",
                                         "Loudness",
                                         "NoteOk",
                                         "Pitch",
                                         "Pitch",
                                         "Pitch",
                                         "",
                                         "",
                                         "Interval",
                                         "LeftOrRight",
                                         "HowManyNotes",
                                         "WhichNote",
                                         "NoteInChord",
                                         "SingleChordNote",
                                         "EarTraining",
                                         "Triad",
                                         "Seventh",
                                         "Move Notes",
                                         "LearningBox",
                                         "SingleNoteRecognition",
                                         "IntervalRecognition",
                                         "SamePitch",
                                         "Absolute Pitch Test",
                                         "Pitch Grid Test"};

struct PraiseRec {
    std::string Ordinary;
    std::string AfterRecord;
};

/// By grade.
const PraiseRec praise[] = {
    {"Low score: try again -- Okay ?", "try again -- Okay ?"},
    {"Okay -- I am pretty sure you can improve that score", "Okay -- I am pretty sure you can improve that score"},
    {"First Threshold reached: Good -- Thumbs up", "Getting better -- Thumbs up"},
    {"Very good -- Clapping", "Very good -- Clapping"},
    {"Excellent -- Screaming and jumping", "Excellent -- Screaming and jumping"},
};

/// Made afresh on each visit.
struct OverviewRec {
    RunResultRec Result;
    int FramesShown = 0;
};

OverviewRec Overview;

WidgetRec Buttons[] = {
    DefaultButton("Replay", {650, 770, 226, 244}, LeadTo(screenReplayOptions),
                  ClickTo("to continue with replay", "continue with replay")),
    DefaultButton("ChangeLesson", {650, 770, 204, 222}, LeadTo(screenLessonSelection),
                  ClickTo("go to the lesson select menu")),
    DefaultButton("RepeatLesson", {785, 905, 204, 222}, StartCurrentLesson,
                  ClickTo("go to repeat the lesson", "repeat lesson")),
};

const FormRec Form{
    .Widgets = AddressesOf(Buttons),
    .StrayKey = {"Click \"Replay\" or hit <Return>", "to replay performance"},
    .StrayReturn = {"Click \"Replay\"", "to replay performance"},
};

std::string FeedbackSentence() {
    const auto& [ordinary, afterRecord] = praise[Overview.Result.Grade];
    switch (Overview.Result.Outcome) {
        case outcomeRecorded: return ordinary;
        case outcomePersonalRecord: return "You updated your Peronal Record: " + afterRecord;
        case outcomeHighScore: return "You set a new HighScore: " + afterRecord;
        default: return "Sorry No ScoreUpdate, because of parameter change or song-tempo mismatch";
    }
}

/// Only a score that was stored updates anything. One that was not, however good, is merely compared.
std::pair<std::string, std::string> EvaluationLines(const RunResultRec& result) {
    const std::string before = std::to_string(result.PreviousBest), now = std::to_string(result.Score);
    if (result.Outcome == outcomePersonalRecord || result.Outcome == outcomeHighScore) {
        return {"You updated your personalHighScore from " + before + " to " + std::to_string(result.Offered),
                "Congratulations!"};
    }
    const std::string old = "Your old personalHighScore was " + before;
    if (result.Score == result.PreviousBest)
        return {old + " no improvement this time " + now, "Try to beat your score"};
    if (result.Score > result.PreviousBest) return {old + " This Time you reached " + now, ""};
    return {old + " This Time you reached " + now, "Dont let you down, you can do it! Keep trying!"};
}

void DrawHeading() {
    SetColor(black);
    DrawTextWithin("Exercise Title: " + LessonTitles[CurrentLesson], 30, 650, 432);
    DrawText("Exercise Type: " + exerciseTypeNames[static_cast<int>(Song.ExerciseType)], 470, 650);
    DrawText(CurrentUser.CurrentUserName, 90, 630);
    DrawText(TessituraName(CurrentUser.CurrentTessitura), 605, 630);
    DrawRule(25, 930, 623);
}

void DrawBestScores() {
    const auto personal = GetUserLessonScore(CurrentLesson, CurrentUser.CurrentUserId);
    const auto best = GetLessonBestScore(CurrentLesson);
    DrawTitledBox("Score Overview: ", {25, 912, 532, 580});
    SetColor(black);
    DrawTextWithin(LessonTitles[CurrentLesson], 30, 540, 261);
    DrawText(std::to_string(personal.Score), 300, 540);
    DrawText(TessituraName(personal.Tessitura), 430, 540);
    DrawText(std::to_string(best.Score), 530, 540);
    DrawText(TessituraName(best.Tessitura), 620, 540);
    SetColor(HolderColor(best));
    DrawTextWithin(best.UserName, 710, 540, 198);
}

void DrawScoreOfRun() {
    SetColor(frameGreen);
    DrawText("This Exercise Score: ", 30, 495);
    SetColor(GradeColor(Overview.Result.Grade));
    DrawOutline({25, 912, 465, 488}, outlineDepth);
    DrawText(std::to_string(Overview.Result.Score), 300, 470);
}

void DrawEvaluation() {
    const auto [comparison, encouragement] = EvaluationLines(Overview.Result);
    DrawTitledBox("Evaluation: ", {25, 912, 310, 408});
    SetColor(black);
    DrawText(FeedbackSentence(), 30, 390);
    DrawText(comparison, 30, 350);
    DrawText(encouragement, 30, 330);
}

}  // namespace

void EnterScoreOverview() {
    Overview = {RecordRun()};
    KeyboardFocus.FocusedWidget = &Buttons[0];
}

void DisplayScoreOverview() {
    const SoundSource voice = SoundSources[sourceVoice];
    if (!ServeInput(Form)) return StopSource(voice);
    if (Overview.FramesShown == 1 && Overview.Result.Outcome != outcomeNotRecorded) {
        PlayBufferOnSource(voice, SoundBuffers[FeedbackSound(Overview.Result.Grade)]);
    }
    Overview.FramesShown = (Overview.FramesShown + 1) % feedbackPeriodFrames;

    BeginFrame();
    DrawTutorFrame(TutorFrame());
    DrawLabels(labels);
    DrawHeading();
    DrawBestScores();
    DrawScoreOfRun();
    DrawEvaluation();
    DrawTitledBox("Control:", {405, 912, 202, 250});
    DrawForm(Form);
    DrawMessageBar(iconProgress, "Check Your Progress");
    EndFrame();
}

}  // namespace sonavo
