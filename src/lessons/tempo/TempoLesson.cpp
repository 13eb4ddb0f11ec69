#include "lessons/tempo/TempoLesson.h"

#include "content/Catalogue.h"
#include "lessons/tempo/TempoScript.h"
#include "lessons/tempo/TempoTopics.h"

namespace sonavo {
namespace {

constexpr TopicRec topics[] = {
    {"Steady Beat", 1, EnterSteadyBeat, DisplaySteadyBeat},
    {"60 Beats per Minute", 1, EnterBeatsPerMinute60},
    {"Pretty Slow", prettySlowTopicStep, EnterPrettySlow, DisplayPrettySlow},
    {"120 Beats per Minute", 1, EnterBeatsPerMinute120},
    {"Tempo Markings", tempoMarkingsTopicStep, EnterTempoMarkings, DisplayTempoMarkings},
    {"Demo Largo", 1, EnterMarkingDemo, DisplayMarkingDemo},
    {"Demo Adagio", 1, EnterMarkingDemo, DisplayMarkingDemo},
    {"Demo Andante", 1, EnterMarkingDemo, DisplayMarkingDemo},
    {"Demo Moderato", 1, EnterMarkingDemo, DisplayMarkingDemo},
    {"Demo Allegro", 1, EnterMarkingDemo, DisplayMarkingDemo},
    {"Demo Vivace", 1, EnterMarkingDemo, DisplayMarkingDemo},
    {"Demo Presto", 1, EnterMarkingDemo, DisplayMarkingDemo},
    {"Ready for Tempo Markings Exercise?", readyForQuizTopicStep, EnterReadyForQuiz, DisplayReadyForQuiz},
    {"What is the tempo?", 0, EnterTempoQuiz, DisplayTempoQuiz},
    {"Bars and Measures", dingDongStep, EnterBarsAndMeasures, DisplayBarsAndMeasures},
    {"Set the bars!", 0, EnterSetTheBars, DisplaySetTheBars},
    {"Summary", summaryTopicStep, EnterSummary, DisplaySummary},
};

const NarratedLessonRec lesson{
    .Topics = topics,
    .Cues = TempoScript,
    .Pictures = {&FigurePictures},
    .NextLesson = noteLengthLesson,
};

}  // namespace

void ResetTempoIntro() { TempoProgress = {}; }

void EnterTempoIntro() {
    ResetTempoIntro();
    EnterNarratedLesson(lesson);
}

}  // namespace sonavo
