#include "lessons/notelength/NoteLengthLesson.h"

#include "lessons/notelength/NoteLengthScript.h"
#include "lessons/notelength/NoteLengthTopics.h"

namespace sonavo {
namespace {

constexpr int lessonAfterNoteLength = 8;

constexpr TopicRec topics[] = {
    {"Visualize Note Length", 1, EnterOpening, DisplayOpening},
    {"Pitch versus Note-Length", pitchAndLengthTopicStep, EnterPitchAndLength, DisplayPitchAndLength},
    {"Demo Half-Notes", 1, EnterHalfNoteDemo, DisplayPauseAfterDemo},
    {"Tempo: Misses the beat", whatHappensToTheHalfStep, EnterMissingTheBeat, DisplayMissingTheBeat},
    {"Half note exercise", 1, EnterClapping, DisplayClappingResult},
    {"Count the beats ", countingTopicStep, EnterCounting, DisplayCounting},
    {"Half note exercise", 1, EnterClapping, DisplayClappingResult},
    {"Notes longer than a beat", longerNotesTopicStep, EnterLongerNotes, DisplayLongerNotes},
    {"Demo Whole-Notes", 1, EnterWholeNoteDemo, DisplayPauseAfterDemo},
    {"Notes shorter than a beat", shorterNotesTopicStep, EnterShorterNotes, DisplayShorterNotes},
    {"Demo Eighth-Notes", 1, EnterEighthsDemo},
    {"Counting OldMcDonalds", farmSongTopicStep, EnterFarmSong, DisplayFarmSong},
    {"Demo OldMcDonalds", 1, EnterFarmSongDemo},
    {"SixteenthNotes", sixteenthsTopicStep, EnterSixteenths, DisplaySixteenths},
    {"Demo SixteenthNotes", 1, EnterSixteenthsDemo},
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
