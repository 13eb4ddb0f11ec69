#include "lessons/tempo/TempoLesson.h"

#include "content/Catalogue.h"
#include "lessons/tempo/TempoScript.h"
#include "lessons/tempo/TempoTopics.h"

namespace sonavo {
namespace {

constexpr TopicRec topics[] = {
    {"Steady Beat", scriptFirstStep, EnterSteadyBeat, DisplaySteadyBeat},
    {"60 Beats per Minute", scriptFirstStep, EnterBeatsPerMinute60},
    {"Pretty Slow", prettySlowTopicStep, EnterPrettySlow, DisplayPrettySlow},
    {"120 Beats per Minute", scriptFirstStep, EnterBeatsPerMinute120},
    {"Tempo Markings", tempoMarkingsTopicStep, EnterTempoMarkings, DisplayTempoMarkings},
    {"Demo Largo", scriptFirstStep, EnterMarkingDemo, DisplayMarkingDemo},
    {"Demo Adagio", scriptFirstStep, EnterMarkingDemo, DisplayMarkingDemo},
    {"Demo Andante", scriptFirstStep, EnterMarkingDemo, DisplayMarkingDemo},
    {"Demo Moderato", scriptFirstStep, EnterMarkingDemo, DisplayMarkingDemo},
    {"Demo Allegro", scriptFirstStep, EnterMarkingDemo, DisplayMarkingDemo},
    {"Demo Vivace", scriptFirstStep, EnterMarkingDemo, DisplayMarkingDemo},
    {"Demo Presto", scriptFirstStep, EnterMarkingDemo, DisplayMarkingDemo},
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
