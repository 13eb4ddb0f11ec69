/// A voice is one sample sounding for one note. Its pitch, loudness and filter follow from the note and its channel.
#pragma once

#include <optional>

#include "synth/bank/Sample.h"
#include "synth/resample/Resampler.h"
#include "synth/voice/Channel.h"
#include "synth/voice/Envelope.h"
#include "synth/voice/VoiceFilter.h"

namespace sonavo::synth {

enum VoiceStatusEnum {
    voiceOn,         ///< The key is down.
    voiceSustained,  ///< A pedal holds the note.
    voiceOff,        ///< In its release.
    voiceDying,      ///< To be cut within a few frames.
    voiceFree,
};

/// The loudness of a voice on one side. The mixer's amplitudes have 13 bits.
struct SideRec {
    /// Before the envelope and the tremolo.
    double Factor = 0;
    int Target = 0;
    /// What the last frame was mixed with; it glides to the target.
    int Current = 0;
};

struct TremoloRec {
    int DelayFrames = 0;
    int Phase = 0;
    double Factor = 1;
};

struct VibratoRec {
    VibratoShapeRec Shape;
    int Phase = 0;
    int ControlCounter = 0;
};

struct VoiceRec {
    const SampleRec* Sample = nullptr;
    /// The sample's wave, or the cache's copy of it.
    const WaveRec* Wave = nullptr;
    int Channel = 0;
    int Note = 0;
    int Velocity = 0;
    /// Which of the key's note-ons began the voice.
    int NoteId = 0;
    /// Before bend, tuning and vibrato.
    int OrigFrequency = 0;
    Envelope Loudness;

    VoiceStatusEnum Status = voiceOn;
    bool NewestOfNote = true;
    int StartDelay = 0;
    int ControlCounter = 0;
    /// The step without the vibrato, unrounded.
    double SteadyStep = 0;
    PlayHeadRec Head;
    VibratoRec Vibrato;
    TremoloRec Tremolo;
    std::optional<VoiceFilter> Filter;
    int Panning = centre;
    SideRec Left;
    SideRec Right;

    bool IsHeld() const { return Status == voiceOn || Status == voiceSustained; }
    bool IsReleased() const { return Status == voiceSustained || Status == voiceOff; }
};

/// Completes a voice of which the fields up to Loudness are given.
void StartVoice(VoiceRec& voice, const ChannelRec& channel);
/// Moves the voice into its release.
void FinishNote(VoiceRec& voice);

// Each of these brings the voice into line with a change on its channel.
void RecomputeFrequency(VoiceRec& voice, const ChannelRec& channel);
void RecomputeAmplitude(VoiceRec& voice, const ChannelRec& channel);
void RecomputePanning(VoiceRec& voice, const ChannelRec& channel);
void RecomputeFilter(VoiceRec& voice, const ChannelRec& channel);

/// Fixes the channel's filter offsets for a note that is about to start.
void ComputeChannelFilter(ChannelRec& channel, int note);

/// Sets the mixer's target amplitudes. A released voice that can no longer be heard becomes free.
void ApplyEnvelopeToAmp(VoiceRec& voice);
/// Sets the play head's step for the present phase of the vibrato.
void ApplyVibratoToStep(VoiceRec& voice);

}  // namespace sonavo::synth
