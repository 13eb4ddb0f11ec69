#include "content/StandardOptions.h"

#include "base/FatalStop.h"

namespace sonavo {
namespace {

constexpr int stopNoSuchLesson = 7751;

using enum NoteAssistEnum;
using enum VoiceEnum;
using enum ClickEnum;
using enum CountOffEnum;

/// The options in which lessons differ.
struct OptionRowRec {
    int FirstLesson;
    int LastLesson;
    NoteAssistEnum Assistance;
    VoiceEnum Voice;
    ClickEnum Click;
    CountOffEnum CountOff;
    int Tempo;
};

// clang-format off
constexpr OptionRowRec optionRows[] = {
    {  1,   1, WholePart,     female, RhythmClickVoice, CountOffOn,     60},
    {  2,   3, FirstNoteOnly, male,   noClicks,         NoCountOff,     35},
    {  4,   5, WholePart,     male,   noClicks,         CountOffOn,     35},
    {  6,   7, WholePart,     female, RhythmClickVoice, CountOffOn,     60},
    {  8,   8, NoNote,        mute,   RhythmClickVoice, CountOffOn,     50},
    {  9,   9, WholePart,     male,   noClicks,         CountOffOn,     35},
    { 10,  10, NoNote,        flute,  noClicks,         withFirstNote,  60},
    { 11,  12, NoNote,        mute,   RhythmClick,      CountOffOn,     50},
    { 13,  13, NoNote,        flute,  noClicks,         withFirstNote,  70},
    { 14,  14, WholePart,     male,   noClicks,         CountOffOn,     50},
    { 15,  15, WholePart,     male,   noClicks,         CountOffOn,     35},
    { 16,  16, NoNote,        flute,  noClicks,         withFirstNote,  70},
    { 17,  19, WholePart,     male,   noClicks,         CountOffOn,     50},
    { 20,  20, NoNote,        flute,  noClicks,         withFirstNote,  80},
    { 21,  21, WholePart,     male,   noClicks,         CountOffOn,     35},
    { 22,  22, NoNote,        flute,  noClicks,         withFirstNote,  90},
    { 23,  23, NoNote,        mute,   RhythmClick,      CountOffOn,     60},
    { 24,  26, NoNote,        flute,  noClicks,         withFirstNote, 100},
    { 27,  27, NoNote,        mute,   RhythmClick,      CountOffOn,     60},
    { 28,  29, NoNote,        flute,  noClicks,         withFirstNote, 100},
    { 30,  30, NoNote,        mute,   RhythmClick,      CountOffOn,     70},
    { 31,  32, NoNote,        flute,  noClicks,         withFirstNote,  55},
    { 33,  33, NoNote,        flute,  noClicks,         withFirstNote,  90},
    { 34,  34, NoNote,        mute,   RhythmClick,      CountOffOn,     60},
    { 35,  35, NoNote,        male,   RhythmClick,      CountOffOn,    100},
    { 36,  36, NoNote,        flute,  noClicks,         withFirstNote,  65},
    { 37,  38, FirstNoteOnly, male,   noClicks,         CountOffOn,     35},
    { 39,  40, WholePart,     male,   noClicks,         CountOffOn,     35},
    { 41,  41, referenceNote, male,   noClicks,         CountOffOn,     35},
    { 42,  42, randomRefNote, male,   noClicks,         CountOffOn,     35},
    { 43,  43, NoNote,        flute,  noClicks,         withFirstNote, 100},
    { 44, 115, FirstNoteOnly, male,   noClicks,         CountOffOn,     60},
    {116, 116, NoNote,        male,   noClicks,         CountOffOn,     35},
    {117, 122, NoNote,        flute,  noClicks,         withFirstNote,  35},
};
// clang-format on

constexpr NoteAssistEnum intervalGroupAssistance[lessonsPerIntervalGroup] = {
    FirstNoteOnly, FirstNoteOnly, LastNoteOnly, LastNoteOnly, referenceNote, randomRefNote,
};

constexpr std::array<LessonOptionsRec, lastLesson + 1> MakeOptionTable() {
    std::array<LessonOptionsRec, lastLesson + 1> table{};
    for (const OptionRowRec& row : optionRows) {
        for (int lesson = row.FirstLesson; lesson <= row.LastLesson; ++lesson) {
            table[lesson] = {.NoteAssistance = row.Assistance,
                             .AssistanceVoice = row.Voice,
                             .AssistanceClick = row.Click,
                             .CountOff = row.CountOff,
                             .Tempo = row.Tempo};
        }
    }
    for (int lesson = firstIntervalLesson; lesson <= lastIntervalLesson; ++lesson) {
        table[lesson].NoteAssistance =
            intervalGroupAssistance[(lesson - firstIntervalLesson) % lessonsPerIntervalGroup];
    }
    // The very first exercise is patient and forgiving.
    table[2].WaitTillHit = true;
    table[2].PitchSensitivitySetting = 70;
    return table;
}

}  // namespace

const std::array<LessonOptionsRec, lastLesson + 1> LessonOptionTable = MakeOptionTable();

void ApplyStandardOptions(int lesson) {
    if (lesson < 1 || lesson > lastLesson) FatalStop(0, stopNoSuchLesson);
    const int loadedTempo = Options.Tempo;
    Options = LessonOptionTable[lesson];
    if (lesson >= loadFavoriteLesson) Options.Tempo = loadedTempo;
}

}  // namespace sonavo
