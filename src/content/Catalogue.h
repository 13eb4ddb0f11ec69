/// The 122 lessons by number: their titles, their kinds and their folders.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/Files.h"

namespace sonavo {

constexpr int introductionLesson = 1;
constexpr int tempoLesson = 6;
constexpr int noteLengthLesson = 7;
constexpr int firstIntervalLesson = 44;
constexpr int lastIntervalLesson = 115;
/// Not a lesson to sing: it opens the MIDI import.
constexpr int loadFavoriteLesson = 116;
constexpr int firstFavoriteLesson = 117;
constexpr int lastLesson = 122;

/// The interval lessons come in groups, one for each of these sizes in half steps.
constexpr int intervalGroupSizes[] = {2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
constexpr int lessonsPerIntervalGroup = 6;

constexpr bool IsNarratedLesson(int lesson) {
    return lesson == introductionLesson || lesson == tempoLesson || lesson == noteLengthLesson;
}
constexpr bool IsFavoriteLesson(int lesson) { return lesson >= firstFavoriteLesson && lesson <= lastLesson; }

constexpr bool IsIntervalLesson(int lesson) { return lesson >= firstIntervalLesson && lesson <= lastIntervalLesson; }

struct IntervalLessonRec {
    int HalfSteps;
    int PlaceInGroup;  ///< From 0.
};

constexpr IntervalLessonRec IntervalOfLesson(int lesson) {
    const int index = lesson - firstIntervalLesson;
    return {intervalGroupSizes[index / lessonsPerIntervalGroup], index % lessonsPerIntervalGroup};
}

/// Both are indexed by lesson number; 0 stands for no lesson. The id is also the name of the lesson's folder.
extern const std::array<std::string, lastLesson + 1> LessonIds;
extern const std::array<std::string, lastLesson + 1> LessonTitles;

constexpr std::string_view notesFileName = "ABC-Notes.txt";
constexpr std::string_view chordsFileName = "ABC-Chords.txt";
constexpr std::string_view partsFileName = "ExerciseParts.txt";
constexpr std::string_view accompanimentFileName = "Accompaniment.mid";
constexpr std::string_view sampleFileName = "SampleSound.ogg";
/// In the folder of `loadFavoriteLesson`; an imported song gets a copy as its sample.
constexpr std::string_view emptySampleFileName = "emptySoundWav.ogg";

Path LessonFolder(int lesson);

/// Where the notes, chords and parts files lie: the three narrated lessons share those of the introduction.
Path NotationFolder(int lesson);

/// A favourite's files are the program's own writing, and those of a lesson of the course the bundle's.
constexpr WriterEnum LessonFilesWriter(int lesson) {
    return IsFavoriteLesson(lesson) ? WriterEnum::program : WriterEnum::bundle;
}

/// True for a favourite that no song has been imported into.
bool IsEmptyFavorite(int lesson);

}  // namespace sonavo
