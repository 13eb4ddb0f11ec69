/// The options of an exercise: their value sets with their captions, a lesson's standard set, and the ones in force.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <type_traits>

namespace sonavo {

enum class NoteAssistEnum {
    noNote,
    wholePart,
    firstNoteOnly,
    referenceNote,
    randomRefNote,
    lastNoteOnly,
    relUpRefNote,
    relDownRefNote,
};
enum class ClickEnum { noClicks, beatClicks, halfbeatClicks, quarterbeatClicks, rhythmClick, rhythmClickVoice };
enum class VoiceEnum { mute, flute, male, sinus, female };
enum class CountOffEnum { noCountOff, countOffOn, withFirstNote, withRefNote, withRandomNote };
enum class LabelModeEnum { lyrics, pitchNotation, solfege, degrees, relSolfege, halfStepChanges };

/// A value and the text that its button and its menu item show.
template <typename Enum>
struct CaptionRec {
    Enum Value;
    std::string_view Caption;
};

// Every value of its set, in the order of the values, which is the order of the menu items.
// clang-format off
inline constexpr CaptionRec<NoteAssistEnum> NoteAssistNames[] = {
    {NoteAssistEnum::noNote, "NoNote"},
    {NoteAssistEnum::wholePart, "WholePart"},
    {NoteAssistEnum::firstNoteOnly, "FirstNoteOnly"},
    {NoteAssistEnum::referenceNote, "referenceNote"},
    {NoteAssistEnum::randomRefNote, "randomRefNote"},
    {NoteAssistEnum::lastNoteOnly, "LastNoteOnly"},
    {NoteAssistEnum::relUpRefNote, "relUpRefNote"},
    {NoteAssistEnum::relDownRefNote, "relDownRefNote"},
};
inline constexpr CaptionRec<ClickEnum> ClickNames[] = {
    {ClickEnum::noClicks, "noClicks"},
    {ClickEnum::beatClicks, "beatClicks"},
    {ClickEnum::halfbeatClicks, "halfbeatClicks"},
    {ClickEnum::quarterbeatClicks, "quarterbeatClicks"},
    {ClickEnum::rhythmClick, "RhythmClick"},
    {ClickEnum::rhythmClickVoice, "RhythmClickVoice"},
};
inline constexpr CaptionRec<VoiceEnum> VoiceNames[] = {
    {VoiceEnum::mute, "mute"},
    {VoiceEnum::flute, "flute"},
    {VoiceEnum::male, "male"},
    {VoiceEnum::sinus, "sinus"},
    {VoiceEnum::female, "female"},
};
inline constexpr CaptionRec<CountOffEnum> CountOffNames[] = {
    {CountOffEnum::noCountOff, "NoCountOff"},
    {CountOffEnum::countOffOn, "CountOffOn"},
    {CountOffEnum::withFirstNote, "withFirstNote"},
    {CountOffEnum::withRefNote, "withRefNote"},
    {CountOffEnum::withRandomNote, "withRandomNote"},
};
inline constexpr CaptionRec<LabelModeEnum> LabelModeNames[] = {
    {LabelModeEnum::lyrics, "Lyrics"},
    {LabelModeEnum::pitchNotation, "PitchNotation"},
    {LabelModeEnum::solfege, "Solfege"},
    {LabelModeEnum::degrees, "Degrees"},
    {LabelModeEnum::relSolfege, "(rel. Solfege)"},
    {LabelModeEnum::halfStepChanges, "HalfStepChanges"},
};
// clang-format on

/// Row i holds value i, so that a menu's item i chooses value i.
template <typename Enum, std::size_t count>
constexpr bool InValueOrder(const CaptionRec<Enum> (&captions)[count]) {
    for (std::size_t index = 0; index < count; ++index) {
        if (static_cast<std::size_t>(captions[index].Value) != index) return false;
    }
    return true;
}
static_assert(InValueOrder(NoteAssistNames) && InValueOrder(ClickNames) && InValueOrder(VoiceNames) &&
              InValueOrder(CountOffNames) && InValueOrder(LabelModeNames));

/// Empty for a value that the table lacks.
template <typename Enum>
constexpr std::string_view CaptionOf(std::type_identity_t<std::span<const CaptionRec<Enum>>> captions, Enum value) {
    for (const CaptionRec<Enum>& row : captions) {
        if (row.Value == value) return row.Caption;
    }
    return {};
}

/// The options of a run. A lesson's standard set is one of these; the defaults are what nearly all lessons share, and
/// what the program starts with.
struct LessonOptionsRec {
    // What is played to the learner before a part, by which voice and with which clicks.
    NoteAssistEnum NoteAssistance = NoteAssistEnum::noNote;
    VoiceEnum AssistanceVoice = VoiceEnum::flute;
    ClickEnum AssistanceClick = ClickEnum::noClicks;

    // How the run goes.
    bool RhythmKick = true;      ///< The cat kicks its baton when a note starts.
    bool BlindExercise = false;  ///< The notes are not shown.
    bool WaitTillHit = false;
    bool RepeatPartOnMiss = false;
    CountOffEnum CountOff = CountOffEnum::countOffOn;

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
inline LabelModeEnum LabelMode = LabelModeEnum::lyrics;

/// The options and the text row as at the start of the program.
void ResetOptions();

}  // namespace sonavo
