#include "content/Catalogue.h"

#include <algorithm>

#include "base/Paths.h"

namespace sonavo {
namespace {

using LessonTexts = std::array<std::string, lastLesson + 1>;

constexpr std::string_view courseTitles[firstIntervalLesson] = {
    "NoLessonSelected",
    "Introduction",
    "Catch the note",
    "Scale: Sing after me",
    "Scale two notes at a time",
    "Randomly up (one note)",
    "Intro: Tempo",
    "Intro: Note Length",
    "Notes longer than a beat",
    "Randomly up (three notes)",
    "Mary had a little lamb",
    "Quarter Rests",
    "Notes shorter than a beat",
    "Are you sleeping",
    "Up range 5 (one Note)",
    "Up range 5 (five notes)",
    "London bridge",
    "Up range 8 (one Note)",
    "Always start from Do",
    "Up range 8 (eight Notes)",
    "Old Mac Donald",
    "Up and down in half-steps",
    "Happy Birthday",
    "Dotted Notes",
    "Oh when the Saints",
    "My Bonnie",
    "Amazing grace",
    "Sixteenth Note",
    "Clementine",
    "What shall we do with",
    "Rests other than a quarter",
    "Silent night",
    "Jingle bells",
    "Good night ladies",
    "Syncopation",
    "Rhythm: La Bamba",
    "Triplets: John Smith",
    "Going up with first note only",
    "Going down with first note only",
    "Pushing the limits up",
    "Pushing the limits down",
    "Up from random reference note",
    "Down from random reference note",
    "He is a jolly good fellow",
};

struct IntervalTitleRec {
    const char* BeforeSize;
    const char* AfterSize;
};

constexpr IntervalTitleRec intervalTitles[lessonsPerIntervalGroup] = {
    {"Interval ", " Semitones Up"},           {"Interval ", " Semitones Down"},
    {"Interval ", " Semitones Up (Last)"},    {"Interval ", " Semitones Down (Last)"},
    {"Intervals ", " Semitones (fixed ref)"}, {"Intervals ", " Semitones (random ref)"},
};

LessonTexts MakeIds() {
    LessonTexts ids;
    // The narrated lessons have names of their own and take no folder number.
    for (int lesson = 0; lesson <= lastLesson; ++lesson) {
        ids[lesson] = "Lesson" + std::to_string(lesson < tempoLesson ? lesson - 1 : lesson - 3);
    }
    ids[0] = "NoLessonSelected";
    ids[introductionLesson] = "Introduction";
    ids[tempoLesson] = "TempoMarkings";
    ids[noteLengthLesson] = "NoteLength";
    ids[loadFavoriteLesson] = "LoadFavorite";
    return ids;
}

LessonTexts MakeTitles() {
    LessonTexts titles;
    auto next = std::ranges::copy(courseTitles, titles.begin()).out;
    for (const int size : intervalGroupSizes) {
        for (const auto& [before, after] : intervalTitles) *next++ = before + std::to_string(size) + after;
    }
    *next++ = "Load Favorite Song";
    for (int slot = 1; next != titles.end(); ++slot) *next++ = "Favorite Song" + std::to_string(slot);
    return titles;
}

}  // namespace

const LessonTexts LessonIds = MakeIds();
const LessonTexts LessonTitles = MakeTitles();

Path LessonFolder(int lesson) { return ResourcePath(LessonIds[lesson]); }

Path NotationFolder(int lesson) { return LessonFolder(IsNarratedLesson(lesson) ? introductionLesson : lesson); }

// A folder that another account replaced by a link holds no song of this installation's, and nor does anything but a
// file at the name of its notes. A file there is a song, if perhaps a damaged one, and is not read for the look.
bool IsEmptyFavorite(int lesson) {
    return IsFavoriteLesson(lesson) && EntryKind(LessonFolder(lesson) / notesFileName) != EntryKindEnum::regularFile;
}

}  // namespace sonavo
