#include "content/Catalogue.h"
#include "screens/lesson/LessonTexts.h"

namespace sonavo {
namespace {

struct RecordingRec {
    int Lesson;
    int Seconds;
    std::string Name;
    std::string Voice;
    int Tempo;
    std::string Key;
    std::string GuitarChords;
    std::string Accompaniment;
    std::string BeatClicks;
};

const RecordingRec recordings[] = {
    {2, 14, "Lesson2", "Male", 35, "C", "Off", "Off", "noClicks"},
    {3, 14, "Lesson2", "Male", 35, "C", "Off", "Off", "noClicks"},
    {4, 24, "Lesson3", "Male", 35, "C", "Off", "On", "noClicks"},
    {5, 93, "Lesson4", "Male", 35, "C", "On", "Off", "noClicks"},
    {8, 72, "Lesson5", "Mute", 50, "C", "Off", "Off", "RhythmClickVoice"},
    {9, 93, "Lesson6", "Male", 35, "C", "On", "On", "noClicks"},
    {10, 32, "Lesson7", "Flute", 60, "C", "On", "Off", "noClicks"},
    {11, 72, "Lesson8", "Male", 50, "C", "Off", "Off", "RhythmClickVoice"},
    {12, 67, "Lesson9", "Male", 50, "C", "Off", "Off", "noClicks"},
    {13, 28, "Lesson10", "Flute", 70, "C", "On", "On", "noClicks"},
    {14, 67, "Lesson11", "Male", 50, "C", "Off", "Off", "noClicks"},
    {15, 105, "Lesson12", "Male", 35, "C", "On", "Off", "noClicks"},
    {16, 14, "Lesson13", "Flute", 70, "C", "On", "Off", "noClicks"},
    {17, 58, "Lesson14", "Male", 50, "C", "Off", "On", "noClicks"},
    {18, 20, "Lesson15", "Male", 50, "C", "Off", "Off", "noClicks"},
    {19, 58, "Lesson16", "Male", 50, "C", "On", "Off", "noClicks"},
    {20, 48, "Lesson17", "Flute", 80, "C", "On", "Off", "noClicks"},
    {21, 47, "Lesson18", "Male", 35, "C", "Off", "Off", "noClicks"},
    {22, 17, "Lesson19", "Flute", 90, "F", "On", "Off", "noClicks"},
    {23, 72, "Lesson20", "Flute", 60, "C", "Off", "Off", "RhythmClick"},
    {24, 38, "Lesson21", "Flute", 100, "C", "On", "Off", "noClicks"},
    {25, 58, "Lesson22", "Flute", 100, "A", "On", "Off", "noClicks"},
    {26, 29, "Lesson23", "Flute", 100, "C", "On", "On", "noClicks"},
    {27, 73, "Lesson24", "Mute", 60, "C", "Off", "Off", "RhythmClickVoice"},
    {28, 29, "Lesson25", "Flute", 100, "C", "On", "Off", "noClicks"},
    {29, 20, "Lesson26", "Flute", 100, "C", "On", "Off", "noClicks"},
    {30, 62, "Lesson27", "Mute", 70, "C", "Off", "Off", "RhythmClick"},
    {31, 39, "Lesson28", "Flute", 55, "C", "On", "On", "noClicks"},
    {32, 70, "Lesson29", "Flute", 55, "C", "On", "On", "noClicks"},
    {33, 32, "Lesson30", "Flute", 90, "G", "On", "On", "noClicks"},
    {34, 100, "Lesson31", "Mute", 60, "C", "Off", "Off", "RhythmClickVoice"},
    {35, 48, "Lesson32", "Flute", 100, "D", "On", "Off", "noClicks"},
    {36, 37, "Lesson33", "Flute", 65, "G", "On", "Off", "noClicks"},
    {37, 14, "Lesson34", "Male", 35, "C", "On", "On", "noClicks"},
    {38, 14, "Lesson35", "Male", 35, "C", "On", "On", "noClicks"},
    {39, 62, "Lesson36", "Male", 35, "C", "Off", "Off", "noClicks"},
    {40, 105, "Lesson37", "Male", 35, "C", "Off", "Off", "noClicks"},
    {41, 14, "Lesson38", "Male", 35, "C", "On", "On", "noClicks"},
    {42, 14, "Lesson39", "Male", 35, "C", "On", "On", "noClicks"},
    {43, 44, "Lesson40", "Flute", 100, "C", "On", "On", "noClicks"},
};

}  // namespace

LessonSampleRec DescribeLessonSample(int lesson) {
    for (const RecordingRec& recording : recordings) {
        if (recording.Lesson != lesson) continue;
        return {recording.Seconds * 1000,
                true,
                {"Playing Sample " + recording.Name + " Voice: " + recording.Voice +
                     "; Tempo: " + std::to_string(recording.Tempo) + ";  Key: " + recording.Key + " Major; ",
                 "GuitarChords: " + recording.GuitarChords + "; Accompaniment: " + recording.Accompaniment +
                     "; BeatClicks: " + recording.BeatClicks}};
    }
    if (IsNarratedLesson(lesson)) return {150, false, {"Not Possible"}};
    if (lesson != 0) return {100'000, false, {"No Sample recorded"}};
    return {3000, false, {"No Informaion available yet", "for this Lesson:" + LessonIds[lesson]}};
}

}  // namespace sonavo
