#include "engine/Options.h"

#include <tuple>

namespace sonavo {
namespace {

auto Globals() {
    return std::tie(NoteAssistance, AssistanceVoice, AssistanceClick, RhythmKick, BlindExercise, WaitTillHit,
                    RepeatPartOnMiss, CountOff, Tempo, Transpose, PitchSensitivitySetting, BeatAccuracy,
                    ShowPitchProgression, ShowPitchWithAmplitude, ShowAmplitudeProgression, ShowOnBeatHints,
                    ShowCountingHints, ShowScope, ShowCatFigure, SongPartVoice, PlayGuitarChords, BeatClicks,
                    PlayAccompaniment);
}

auto Fields(auto& o) {
    return std::tie(o.NoteAssistance, o.AssistanceVoice, o.AssistanceClick, o.RhythmKick, o.BlindExercise,
                    o.WaitTillHit, o.RepeatPartOnMiss, o.CountOff, o.Tempo, o.Transpose, o.PitchSensitivity,
                    o.BeatAccuracy, o.ShowPitchProgression, o.ShowPitchWithAmplitude, o.ShowAmplitudeProgression,
                    o.ShowOnBeatHints, o.ShowCountingHints, o.ShowScope, o.ShowCatFigure, o.SongPartVoice,
                    o.PlayGuitarChords, o.BeatClicks, o.PlayAccompaniment);
}

}  // namespace

LessonOptionsRec OptionsInForce() {
    LessonOptionsRec options;
    Fields(options) = Globals();
    return options;
}

void PutOptionsInForce(const LessonOptionsRec& options) { Globals() = Fields(options); }

}  // namespace sonavo
