#include "lessons/intro/IntroLesson.h"

#include "content/Catalogue.h"
#include "frame/FrameClock.h"
#include "lessons/intro/IntroPictures.h"
#include "lessons/intro/IntroScript.h"
#include "lessons/intro/IntroTopics.h"
#include "lessons/narration/Narrator.h"

namespace sonavo {
namespace {

constexpr TopicRec topics[] = {
    {"Welcome", scriptFirstStep, nullptr, DisplayWelcome},
    {"NoiseListen", 0, EnterNoiseTest, DisplayNoiseTest},
    {"NoiseListenFeedBack", noiseFeedbackTopicStep, EnterNoiseFeedback, DisplayNoiseFeedback},
    {"ListenToPitch", 0, EnterSingAnyNote, DisplaySingAnyNote},
    {"ListenToPitchFeedback", pitchFeedbackTopicStep, EnterPitchFeedback, DisplayPitchFeedback},
    {"ListenToMovingBall", 0, EnterMoveTheBall, DisplayMoveTheBall},
    {"ListenToMovingBallFeedback", rangeFeedbackTopicStep, EnterRangeFeedback, DisplayRangeFeedback},
    {"ListenToBeat", 0, EnterBeatRun, DisplayBeatRun},
    {"ListenToBeatFeedback", beatFeedbackTopicStep, EnterBeatFeedback, DisplayBeatFeedback},
    {"ListenToRhythm", 0, EnterWaltzRun, DisplayWaltzRun},
    {"ListenToRhythmFeedback", youShouldSpeakStep, EnterWaltzFeedback, DisplayWaltzFeedback},
    {"InstrumentExercise", instrumentQuizTopicStep, EnterInstrumentQuiz, DisplayInstrumentQuiz},
    {"InstrumentFeedback", givingUpStep, nullptr, DisplayInstrumentFeedback},
};

const NarratedLessonRec lesson{
    .Topics = topics,
    .Cues = IntroScript,
    .Pictures = {&IntroPictures, &NoiseTraces, &WalkInFrames},
    .Figures = &IntroPictures,
    .NextLesson = introductionLesson + 1,
    .LoadingTitle = "introduction: preparation",
    .DrawMessageBar = DrawMessageBarNarrow,
    .SpecialKeysAlert = false,
};

}  // namespace

void ResetGeneralIntro() { IntroProgress = {}; }

void EnterGeneralIntro() {
    ResetGeneralIntro();
    EnterNarratedLesson(lesson);
}

void ResumeNarrationAt(int step) {
    RestartTickGrid();
    JumpToStep(step);
}

void PlayCuesThenRetry(CueTable cues) {
    PlayCues(cues);
    if (Narration.ScriptStep == cues.back().LastStep) GoToTopic(Narration.LessonTopic - 1);
}

}  // namespace sonavo
