#include "make-lessons/Intervals.h"

#include <algorithm>

#include "content/Catalogue.h"

namespace sonavo::tools {
namespace {

constexpr char up = 'u';
constexpr char down = 'd';
constexpr char eitherWay = 'r';

struct TaskRec {
    const char* Type;
    char Direction;
};

/// The lessons of a group. After a reference note, both notes are shown.
constexpr TaskRec tasks[lessonsPerIntervalGroup] = {
    {"IntervalFirst", up},  {"IntervalFirst", down}, {"IntervalLast", up},
    {"IntervalLast", down}, {"Pitch", eitherWay},    {"Pitch", eitherWay},
};

/// A wider interval has no starting notes from which the voice reaches both ways, so its directions are set here.
constexpr int widestEitherWay = 5;
constexpr std::string_view directionOfPair = "uduuddudduuduudddudu";

constexpr int pitchE5 = 43;
constexpr int narrowestRange = 4;

/// Both notes stay within the octave from C4 as long as that leaves a choice, and never pass E5.
PitchRangeRec StartingNotes(char direction, int size) {
    if (direction == eitherWay) return {pitchC4 + size, pitchE5 - size};
    const int highestLowerNote = std::max(pitchC5 - size, pitchC4 + narrowestRange);
    const int aboveLowerNote = direction == down ? size : 0;
    return {pitchC4 + aboveLowerNote, highestLowerNote + aboveLowerNote};
}

}  // namespace

LessonRec IntervalLesson(int number) {
    const int size = intervalGroupSizes[(number - firstIntervalLesson) / lessonsPerIntervalGroup];
    const TaskRec& task = tasks[(number - firstIntervalLesson) % lessonsPerIntervalGroup];
    LessonRec lesson{.Number = number,
                     .Header = "T:" + LessonTitles[number] + "\nC:Sonavo\nS:Solfege\nM:2/4\nL:1/4\nK:C\n",
                     .Type = task.Type,
                     .Style = "pulse"};
    for (const char planned : directionOfPair) {
        const char direction = task.Direction == eitherWay && size > widestEitherWay ? planned : task.Direction;
        lesson.Phrases.push_back(
            {.Music = "A A |", .Random = StartingNotes(direction, size), .Interval = direction + std::to_string(size)});
    }
    return lesson;
}

}  // namespace sonavo::tools
