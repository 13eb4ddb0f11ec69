/// The options of an exercise: their value sets, a lesson's standard set, and the ones in force.
#pragma once

#include <array>
#include <string_view>

namespace sonavo {

enum class NoteAssistEnum {
    NoNote,
    WholePart,
    FirstNoteOnly,
    referenceNote,
    randomRefNote,
    LastNoteOnly,
    relUpRefNote,
    relDownRefNote,
};
enum class ClickEnum { noClicks, beatClicks, halfbeatClicks, quarterbeatClicks, RhythmClick, RhythmClickVoice };
enum class VoiceEnum { mute, flute, male, sinus, female };
enum class CountOffEnum { NoCountOff, CountOffOn, withFirstNote, withRefNote, withRandomNote };
enum class LabelModeEnum { Lyrics, PitchNotation, Solfege, Degrees, relSolfege, HalfStepChanges };

// The captions of the values, in their order.
inline constexpr auto NoteAssistNames =
    std::to_array<std::string_view>({"NoNote", "WholePart", "FirstNoteOnly", "referenceNote", "randomRefNote",
                                     "LastNoteOnly", "relUpRefNote", "relDownRefNote"});
inline constexpr auto ClickNames = std::to_array<std::string_view>(
    {"noClicks", "beatClicks", "halfbeatClicks", "quarterbeatClicks", "RhythmClick", "RhythmClickVoice"});
inline constexpr auto VoiceNames = std::to_array<std::string_view>({"mute", "flute", "male", "sinus", "female"});
inline constexpr auto CountOffNames =
    std::to_array<std::string_view>({"NoCountOff", "CountOffOn", "withFirstNote", "withRefNote", "withRandomNote"});
inline constexpr auto LabelModeNames = std::to_array<std::string_view>(
    {"Lyrics", "PitchNotation", "Solfege", "Degrees", "(rel. Solfege)", "HalfStepChanges"});

/// A lesson's standard options. The defaults are what nearly all lessons share.
struct LessonOptionsRec {
    NoteAssistEnum NoteAssistance = NoteAssistEnum::NoNote;
    VoiceEnum AssistanceVoice = VoiceEnum::flute;
    ClickEnum AssistanceClick = ClickEnum::noClicks;
    bool RhythmKick = true;
    bool BlindExercise = false;
    bool WaitTillHit = false;
    bool RepeatPartOnMiss = false;
    CountOffEnum CountOff = CountOffEnum::CountOffOn;
    int Tempo = 60;
    int Transpose = 0;
    int PitchSensitivity = 50;
    int BeatAccuracy = 12;
    bool ShowPitchProgression = true;
    bool ShowPitchWithAmplitude = false;
    bool ShowAmplitudeProgression = true;
    bool ShowOnBeatHints = true;
    bool ShowCountingHints = true;
    bool ShowScope = true;
    bool ShowCatFigure = true;
    VoiceEnum SongPartVoice = VoiceEnum::mute;
    bool PlayGuitarChords = false;
    ClickEnum BeatClicks = ClickEnum::noClicks;
    bool PlayAccompaniment = false;

    bool operator==(const LessonOptionsRec&) const = default;
};

// What is played to the learner before a part, by which voice and with which clicks.
inline NoteAssistEnum NoteAssistance = NoteAssistEnum::NoNote;
inline VoiceEnum AssistanceVoice = VoiceEnum::flute;
inline ClickEnum AssistanceClick = ClickEnum::noClicks;

// How the run goes.
inline bool RhythmKick = false;     ///< The cat kicks its baton when a note starts.
inline bool BlindExercise = false;  ///< The notes are not shown.
inline bool WaitTillHit = false;
inline bool RepeatPartOnMiss = false;
inline CountOffEnum CountOff = CountOffEnum::NoCountOff;

// How it is judged.
inline int Tempo = 0;                     ///< Quarters a minute.
inline int Transpose = 0;                 ///< Half steps.
inline int PitchSensitivitySetting = 50;  ///< Cents to either side.
inline int BeatAccuracy = 12;             ///< Tens of milliseconds to either side.

// What the score view shows.
inline bool ShowPitchProgression = true;
inline bool ShowPitchWithAmplitude = true;
inline bool ShowAmplitudeProgression = true;
inline bool ShowOnBeatHints = true;
inline bool ShowCountingHints = true;
inline bool ShowScope = true;
inline bool ShowCatFigure = true;
inline LabelModeEnum LabelMode = LabelModeEnum::Lyrics;  ///< Belongs to no lesson: it stays as the learner set it.

// What plays along.
inline VoiceEnum SongPartVoice = VoiceEnum::flute;
inline bool PlayGuitarChords = false;
inline ClickEnum BeatClicks = ClickEnum::quarterbeatClicks;
inline bool PlayAccompaniment = true;

LessonOptionsRec OptionsInForce();

/// Sets the option globals and nothing else: the song keeps its times, pitches and bands.
void PutOptionsInForce(const LessonOptionsRec& options);

}  // namespace sonavo
