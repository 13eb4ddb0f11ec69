/// What a song has set on one of its channels.
#pragma once

#include <array>
#include <optional>

#include "synth/basics/SystemModes.h"
#include "synth/basics/Tuning.h"

namespace sonavo::synth {

/// The value of a two-sided controller that changes nothing.
constexpr int centre = 64;
constexpr int maxValue = 127;
constexpr int pitchWheelCentre = 8192;

/// All that "reset all controllers" puts back.
struct ControllersRec {
    int Volume = 90;
    int Expression = maxValue;
    int PitchBend = pitchWheelCentre;
    int ModulationWheel = 0;
    bool Sustain = false;
    bool Sostenuto = false;
    bool Mono = false;
    /// Notes do not glide; while the switch is on they only bypass the resample cache.
    bool Portamento = false;
    int PortamentoTimeMsb = 0;
    int PortamentoTimeLsb = 0;
    int ReverbLevel = 40;
    int ChorusLevel = 0;
    int DelayLevel = 0;
};

/// The settings of one key of a drum channel. Offsets count from 0.
struct DrumPartRec {
    /// In place of the sample's.
    std::optional<int> Panning;
    bool PanRandom = false;
    double Level = 1;
    int Coarse = 0;  ///< Semitones.
    int Fine = 0;    ///< 1/64 of a semitone.
    int CutoffParam = 0;
    int ResonanceParam = 0;
};

/// The parameters that data entry reaches.
enum ParameterEnum {
    paramVibratoRate,
    paramVibratoDepth,
    paramVibratoDelay,
    paramCutoff,
    paramResonance,
    paramDrumCutoff,
    paramDrumResonance,
    paramDrumCoarse,
    paramDrumFine,
    paramDrumLevel,
    paramDrumPan,
    paramBendRange,
    paramFineTuning,
    paramCoarseTuning,
    paramTuningProgram,
    paramModulationRange,
    paramNull,
    parameterCount,
};

struct ParameterSelectionRec {
    bool Registered = true;
    int LastRpnMsb = 0;
    int LastRpnLsb = 0;
    /// A value has been entered for the null parameter, and none is accepted any more.
    bool Rpn7F7F = false;
};

/// The n-th note-off of a key ends its n-th note-on.
struct NoteCountRec {
    int Ons = 0;
    int Offs = 0;
};

struct ChannelRec {
    SystemModeEnum Mode = defaultMode;
    bool IsDrum = false;
    /// These two take effect with the next program change.
    int BankMsb = 0;
    int BankLsb = 0;
    int Bank = 0;
    /// On a drum channel, the drum set.
    int Program = 0;
    ControllersRec Controllers;
    int Panning = centre;

    int SoftPedal = 0;
    int CutoffParam = 0;
    int ResonanceParam = 0;
    /// What those three came to at the last note-on.
    double CutoffFactor = 1;
    double ResonanceOffsetDb = 0;

    ParameterSelectionRec Selection;
    /// The values last entered.
    std::array<int, parameterCount> Parameters = [] {
        std::array<int, parameterCount> values{};
        values[paramBendRange] = 2;
        values[paramFineTuning] = values[paramCoarseTuning] = centre;
        return values;
    }();
    int ModulationRangeLsb = centre;
    /// The depth of the vibrato with the wheel turned fully up.
    int ModulationCents = 50;
    /// Above 1 is slower.
    double VibratoRateFactor = 1;
    int VibratoDepthOffset = 0;
    int VibratoDelayOffset = 0;

    std::array<DrumPartRec, noteCount> DrumParts;
    std::array<NoteCountRec, noteCount> NoteCounts;
};

}  // namespace sonavo::synth
