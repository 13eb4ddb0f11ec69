#include "lessons/tempo/TempoLesson.h"

#include "content/Catalogue.h"
#include "lessons/tempo/TempoScript.h"
#include "lessons/tempo/TempoTopics.h"

namespace sonavo {
namespace {

constexpr TopicRec topics[] = {
    {"Steady Beat", 1, EnterSteadyBeat, DisplaySteadyBeat},
    {"60 Beats per Minute", 1, EnterBeatsPerMinute60},
    {"Pretty Slow", 3789, EnterPrettySlow, DisplayPrettySlow},
    {"120 Beats per Minute", 1, EnterBeatsPerMinute120},
    {"Tempo Markings", 4058, EnterTempoMarkings, DisplayTempoMarkings},
    {"Demo Largo", 1, EnterMarkingDemo, DisplayMarkingDemo},
    {"Demo Adagio", 1, EnterMarkingDemo, DisplayMarkingDemo},
    {"Demo Andante", 1, EnterMarkingDemo, DisplayMarkingDemo},
    {"Demo Moderato", 1, EnterMarkingDemo, DisplayMarkingDemo},
    {"Demo Allegro", 1, EnterMarkingDemo, DisplayMarkingDemo},
    {"Demo Vivace", 1, EnterMarkingDemo, DisplayMarkingDemo},
    {"Demo Presto", 1, EnterMarkingDemo, DisplayMarkingDemo},
    {"Ready for Tempo Markings Exercise?", 6862, EnterReadyForQuiz, DisplayReadyForQuiz},
    {"What is the tempo?", 0, EnterTempoQuiz, DisplayTempoQuiz},
    {"Bars and Measures", 7311, EnterBarsAndMeasures, DisplayBarsAndMeasures},
    {"Set the bars!", 0, EnterSetTheBars, DisplaySetTheBars},
    {"Summary", 10036, EnterSummary, DisplaySummary},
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
