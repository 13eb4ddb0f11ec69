/// What Purrin says in the tempo lesson, and where he stands while he says it.
#pragma once

#include "lessons/narration/Cue.h"

namespace sonavo {

constexpr std::string_view blopClip = "PurrinBlop.wav";

extern const CueTable SteadyBeatCues;
extern const CueTable PrettySlowCues;
extern const CueTable TempoMarkingsCues;
extern const CueTable ReadyForQuizCues;
extern const CueTable WrongAnswerCues;
extern const CueTable BarsAndMeasuresCues;
extern const CueTable TooManyBarsCues;
extern const CueTable MissedBarsCues;
extern const CueTable SummaryCues;

/// Purrin names a tempo marking, 0 (Largo) to 6 (Presto), before its demonstration.
CueTable MarkingNameCues(int marking);

Script TempoScript();

// The steps at which a picture changes with what Purrin says, for his cues and the pictures alike.
inline constexpr int pendulumEndStep = 112;                 // Purrin stands still, before "Hi,"
inline constexpr int storyFirstStep = 543;                  // "In childhood"
inline constexpr int asMoreWaterCollectsStep = 653;         // "As more water collects, a little bubble forms."
inline constexpr int andIfTheBubbleStep = 763;              // "And if the bubble is too big and heavy,"
inline constexpr int theSurfaceTensionStep = 824;           // "the surface tension of the water"
inline constexpr int afterAndTheDropFallsStep = 962;        // the silence after "and the drop falls,"
inline constexpr int rainStep = 1151;                       // the rain after "If it is steadily"
inline constexpr int afterHoweverIfTheRainStep = 1636;      // the silence after "However, if the rain gets heavier,"
inline constexpr int afterWeStartNoticingStep = 1837;       // the silence after "We start noticing"
inline constexpr int storyLastStep = 1852;                  // the end of the story
inline constexpr int soLetUsLearnStep = 2389;               // "So let us learn how the tempo"
inline constexpr int weHaveSeenTheQuarterStep = 2513;       // "We have seen the quarter note."
inline constexpr int butWhatIfNoPersonStep = 2760;          // "But what if no person gives the beat?"
inline constexpr int wellWeHaveHereStep = 2960;             // "Well, we have here the tempo marker:"
inline constexpr int theDenominatorStep = 3130;             // "The denominator, or the lower number,"
inline constexpr int usuallyItIsAFourStep = 3270;           // "Usually it is a four, which"
inline constexpr int inThisSampleStep = 3372;               // "In this sample, with a tempo of 60 beats"
inline constexpr int aQuarterNoteStep = 3484;               // "A quarter note has a duration"
inline constexpr int thereforeWeHaveToClapLastStep = 3748;  // the end of "Therefore, we have to clap"
inline constexpr int prettySlowStep = 3851;                 // "Pretty slow"
inline constexpr int justSetTheTempoStep = 3948;            // "Just set the tempo to 120"
inline constexpr int justSetTheTempoLastStep = 4017;        // the end of "Just set the tempo to 120"
inline constexpr int nowTheNotationStep = 4120;             // "Now the notation looks the same,"
inline constexpr int soInTheMiddleStep = 4370;              // "So, in the Middle Ages,"
inline constexpr int theTempoMarkingsStep = 4854;           // "The tempo markings, with their"
inline constexpr int larghissimoTheSlowestStep = 4971;      // "Larghissimo the slowest tempomarking"
inline constexpr int climbFirstStep = 5050;                 // the climb up the tempo markings
inline constexpr int climbLastStep = 5104;                  // its top
inline constexpr int todayMetronomesStep = 5570;            // "Today, metronomes give us the exact"
inline constexpr int inTheUpcomingStep = 5862;              // "In the upcoming exercise, you will hear a refrain,"
inline constexpr int soListenCarefullyStep = 6478;          // "So listen carefully, and try to remember"
inline constexpr int asAVisualCueStep = 6639;               // "As a visual cue the walking distance"
inline constexpr int readyForTheTempoStep = 6924;           // "Ready for the tempo markings exercise?"
inline constexpr int dingDongStep = 7311;                   // the sound PurrinDingDong
inline constexpr int tryAgainOrGoodStep = 7389;             // "Try again!"
inline constexpr int itIsNotEasyToDetermineStep = 7429;     // "It is not easy to determine the"
inline constexpr int itIsEvenDifficultStep = 7563;          // "It is even difficult to follow plain notes,"
inline constexpr int theFirstBeatIsStep = 7831;             // "The first beat is a bit stronger."
inline constexpr int thenTheTopNumberStep = 7908;           // "Then, the top number of the meter"
inline constexpr int weHaveToRestartStep = 8018;            // "We have to restart after that,"
inline constexpr int sinceTheTimeStep = 8134;               // "Since the time between two accents"
inline constexpr int thisBroaderViewStep = 8313;            // "This broader view divides a"
inline constexpr int theFlowOfTheNotesStep = 8641;          // "The flow of the notes is divided by bar lines"
inline constexpr int intoMeasuresStep = 8730;               // "into measures"
inline constexpr int hereTheUpperStep = 8813;               // "Here, the upper number tells us that we count"
inline constexpr int beforeWeRestartStep = 8932;            // "before we restart counting"
inline constexpr int inThisWayAfterStep = 9015;             // "In this way, after every"
inline constexpr int thereCouldBeMoreStep = 9351;           // "there could be more,"
inline constexpr int orFewerNotesStep = 9401;               // "or fewer notes in a single measure."
inline constexpr int tooManyBarLinesStep = 10119;           // "Too many Bar lines Try again!"
inline constexpr int firstBeatOfAMeasureStep = 10259;       // "The first beat of a measure"
inline constexpr int itIsImpliedStep = 10501;               // "It is implied by the bar lines, so"
inline constexpr int inTheseTwoSamplesStep = 10621;         // "In these two samples the notes"
inline constexpr int inTheFirstSampleStep = 11312;          // "In the first sample, we hear"
inline constexpr int whereasInTheSecondStep = 11427;        // "whereas in the second case, with"
inline constexpr int afterHavingLearntStep = 11595;         // "After having learnt so much today about"
inline constexpr int beatsPerMinuteStep = 11657;            // "Beats per minute"
inline constexpr int tempoMarkingsStep = 11703;             // "tempo markings"
inline constexpr int barLinesStep = 11746;                  // "bar lines"
inline constexpr int measuresStep = 11779;                  // "measures"
inline constexpr int andImpliedMetricStep = 11815;          // "and implied metric accents"
inline constexpr int weContinueInTheNextStep = 11884;       // "we continue in the next lesson"
inline constexpr int tempoLastStep = 12175;  // the end of the silence after "we continue in the next lesson"

// The steps at which a topic's pictures begin, or which end it, where the topic's first or last step is no cue's.
inline constexpr int steadyBeatEndStep = 3749;
inline constexpr int prettySlowTopicStep = 3789;
inline constexpr int prettySlowEndStep = 4018;
inline constexpr int tempoMarkingsTopicStep = 4058;
inline constexpr int tempoMarkingsEndStep = 6782;
inline constexpr int readyForQuizTopicStep = 6862;
inline constexpr int readyForQuizEndStep = 7212;
inline constexpr int barsAndMeasuresEndStep = 9842;
inline constexpr int summaryTopicStep = 10036;

}  // namespace sonavo
