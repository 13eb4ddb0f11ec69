#include "lessons/notelength/NoteLengthLesson.h"

#include "lessons/notelength/NoteLengthScript.h"
#include "lessons/notelength/NoteLengthTopics.h"

namespace sonavo {
namespace {

constexpr int lessonAfterNoteLength = 8;

constexpr TopicRec topics[] = {
    {"Visualize Note Length", scriptFirstStep, EnterOpening, DisplayOpening},
    {"Pitch versus Note-Length", pitchAndLengthTopicStep, EnterPitchAndLength, DisplayPitchAndLength},
    {"Demo Half-Notes", scriptFirstStep, EnterHalfNoteDemo, DisplayPauseAfterDemo},
    {"Tempo: Misses the beat", whatHappensToTheHalfStep, EnterMissingTheBeat, DisplayMissingTheBeat},
    {"Half note exercise", scriptFirstStep, EnterClapping, DisplayClappingResult},
    {"Count the beats ", countingTopicStep, EnterCounting, DisplayCounting},
    {"Half note exercise", scriptFirstStep, EnterClapping, DisplayClappingResult},
    {"Notes longer than a beat", longerNotesTopicStep, EnterLongerNotes, DisplayLongerNotes},
    {"Demo Whole-Notes", scriptFirstStep, EnterWholeNoteDemo, DisplayPauseAfterDemo},
    {"Notes shorter than a beat", shorterNotesTopicStep, EnterShorterNotes, DisplayShorterNotes},
    {"Demo Eighth-Notes", scriptFirstStep, EnterEighthsDemo},
    {"Counting OldMcDonalds", farmSongTopicStep, EnterFarmSong, DisplayFarmSong},
    {"Demo OldMcDonalds", scriptFirstStep, EnterFarmSongDemo},
    {"SixteenthNotes", sixteenthsTopicStep, EnterSixteenths, DisplaySixteenths},
    {"Demo SixteenthNotes", scriptFirstStep, EnterSixteenthsDemo},
    {"Remember: Go slowly", rememberTopicStep, EnterClosing, DisplayClosing},
};

const NarratedLessonRec lesson{
    .Topics = topics,
    .Cues = NoteLengthScript,
    .Pictures = {&FigurePictures, &ExtraFigurePictures},
    .NextLesson = lessonAfterNoteLength,
};

}  // namespace

void ResetNoteLengthIntro() { NoteLengthProgress = {}; }

void EnterNoteLengthIntro() {
    ResetNoteLengthIntro();
    EnterNarratedLesson(lesson);
}

void LoadFactorPictures(int next) {
    if (LoadPictureStep(FactorPictures)) JumpToStep(next);
}

}  // namespace sonavo
