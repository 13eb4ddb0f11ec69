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
    {  1,   1, wholePart,     female, rhythmClickVoice, countOffOn,     60},
    {  2,   3, firstNoteOnly, male,   noClicks,         noCountOff,     35},
    {  4,   5, wholePart,     male,   noClicks,         countOffOn,     35},
    {  6,   7, wholePart,     female, rhythmClickVoice, countOffOn,     60},
    {  8,   8, noNote,        mute,   rhythmClickVoice, countOffOn,     50},
    {  9,   9, wholePart,     male,   noClicks,         countOffOn,     35},
    { 10,  10, noNote,        flute,  noClicks,         withFirstNote,  60},
    { 11,  12, noNote,        mute,   rhythmClick,      countOffOn,     50},
    { 13,  13, noNote,        flute,  noClicks,         withFirstNote,  70},
    { 14,  14, wholePart,     male,   noClicks,         countOffOn,     50},
    { 15,  15, wholePart,     male,   noClicks,         countOffOn,     35},
    { 16,  16, noNote,        flute,  noClicks,         withFirstNote,  70},
    { 17,  19, wholePart,     male,   noClicks,         countOffOn,     50},
    { 20,  20, noNote,        flute,  noClicks,         withFirstNote,  80},
    { 21,  21, wholePart,     male,   noClicks,         countOffOn,     35},
    { 22,  22, noNote,        flute,  noClicks,         withFirstNote,  90},
    { 23,  23, noNote,        mute,   rhythmClick,      countOffOn,     60},
    { 24,  26, noNote,        flute,  noClicks,         withFirstNote, 100},
    { 27,  27, noNote,        mute,   rhythmClick,      countOffOn,     60},
    { 28,  29, noNote,        flute,  noClicks,         withFirstNote, 100},
    { 30,  30, noNote,        mute,   rhythmClick,      countOffOn,     70},
    { 31,  32, noNote,        flute,  noClicks,         withFirstNote,  55},
    { 33,  33, noNote,        flute,  noClicks,         withFirstNote,  90},
    { 34,  34, noNote,        mute,   rhythmClick,      countOffOn,     60},
    { 35,  35, noNote,        male,   rhythmClick,      countOffOn,    100},
    { 36,  36, noNote,        flute,  noClicks,         withFirstNote,  65},
    { 37,  38, firstNoteOnly, male,   noClicks,         countOffOn,     35},
    { 39,  40, wholePart,     male,   noClicks,         countOffOn,     35},
    { 41,  41, referenceNote, male,   noClicks,         countOffOn,     35},
    { 42,  42, randomRefNote, male,   noClicks,         countOffOn,     35},
    { 43,  43, noNote,        flute,  noClicks,         withFirstNote, 100},
    { 44, 115, firstNoteOnly, male,   noClicks,         countOffOn,     60},
    {116, 116, noNote,        male,   noClicks,         countOffOn,     35},
    {117, 122, noNote,        flute,  noClicks,         withFirstNote,  35},
};
// clang-format on

constexpr NoteAssistEnum intervalGroupAssistance[lessonsPerIntervalGroup] = {
    firstNoteOnly, firstNoteOnly, lastNoteOnly, lastNoteOnly, referenceNote, randomRefNote,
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
