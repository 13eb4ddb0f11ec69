#include "lessons/notelength/NoteLengthLesson.h"

#include "lessons/notelength/NoteLengthScript.h"
#include "lessons/notelength/NoteLengthTopics.h"

namespace sonavo {
namespace {

constexpr int lessonAfterNoteLength = 8;

constexpr TopicRec topics[] = {
    {"Visualize Note Length", 1, EnterOpening, DisplayOpening},
    {"Pitch versus Note-Length", 214, EnterPitchAndLength, DisplayPitchAndLength},
    {"Demo Half-Notes", 1, EnterHalfNoteDemo, DisplayPauseAfterDemo},
    {"Tempo: Misses the beat", 6010, EnterMissingTheBeat, DisplayMissingTheBeat},
    {"Half note exercise", 1, EnterClapping, DisplayClappingResult},
    {"Count the beats ", 6710, EnterCounting, DisplayCounting},
    {"Half note exercise", 1, EnterClapping, DisplayClappingResult},
    {"Notes longer than a beat", 10388, EnterLongerNotes, DisplayLongerNotes},
    {"Demo Whole-Notes", 1, EnterWholeNoteDemo, DisplayPauseAfterDemo},
    {"Notes shorter than a beat", 11593, EnterShorterNotes, DisplayShorterNotes},
    {"Demo Eighth-Notes", 1, EnterEighthsDemo},
    {"Counting OldMcDonalds", 12873, EnterFarmSong, DisplayFarmSong},
    {"Demo OldMcDonalds", 1, EnterFarmSongDemo},
    {"SixteenthNotes", 14284, EnterSixteenths, DisplaySixteenths},
    {"Demo SixteenthNotes", 1, EnterSixteenthsDemo},
    {"Remember: Go slowly", 15864, EnterClosing, DisplayClosing},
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
