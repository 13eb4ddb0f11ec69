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

/// The options of a run. A lesson's standard set is one of these; the defaults are what nearly all lessons share, and
/// what the program starts with.
struct LessonOptionsRec {
    // What is played to the learner before a part, by which voice and with which clicks.
    NoteAssistEnum NoteAssistance = NoteAssistEnum::NoNote;
    VoiceEnum AssistanceVoice = VoiceEnum::flute;
    ClickEnum AssistanceClick = ClickEnum::noClicks;

    // How the run goes.
    bool RhythmKick = true;      ///< The cat kicks its baton when a note starts.
    bool BlindExercise = false;  ///< The notes are not shown.
    bool WaitTillHit = false;
    bool RepeatPartOnMiss = false;
    CountOffEnum CountOff = CountOffEnum::CountOffOn;

    // How it is judged.
    int Tempo = 60;                    ///< Quarters a minute.
    int Transpose = 0;                 ///< Half steps.
    int PitchSensitivitySetting = 50;  ///< Cents to either side.
    int BeatAccuracy = 12;             ///< Tens of milliseconds to either side.

    // What the score view shows.
    bool ShowPitchProgression = true;
    bool ShowPitchWithAmplitude = false;
    bool ShowAmplitudeProgression = true;
    bool ShowOnBeatHints = true;
    bool ShowCountingHints = true;
    bool ShowScope = true;
    bool ShowCatFigure = true;

    // What plays along.
    VoiceEnum SongPartVoice = VoiceEnum::mute;
    bool PlayGuitarChords = false;
    ClickEnum BeatClicks = ClickEnum::noClicks;
    bool PlayAccompaniment = false;

    bool operator==(const LessonOptionsRec&) const = default;
};

/// The options in force.
inline LessonOptionsRec Options;

/// What the text row under the notes shows. Belongs to no lesson: it stays as the learner set it.
inline LabelModeEnum LabelMode = LabelModeEnum::Lyrics;

/// The options and the text row as at the start of the program.
void ResetOptions();

}  // namespace sonavo
