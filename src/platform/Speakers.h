/// Sound output: buffers hold sounds, and sources play them. A call that returns false was refused by the device.
#pragma once

#include <cstdint>

#include "base/Wave.h"

namespace sonavo {

/// 0 is none.
using SoundBuffer = uint32_t;
using SoundSource = uint32_t;

bool OpenSpeakers();

SoundBuffer CreateBuffer();
/// Refused, like DeleteBuffer, while the buffer is attached to a source.
[[nodiscard]] bool FillBuffer(SoundBuffer buffer, const PcmRec& sound);
[[nodiscard]] bool DeleteBuffer(SoundBuffer buffer);

/// At the listener's position, at normal pitch, not looping.
SoundSource CreateSource();
/// Refused while the source plays or is paused. Buffer 0 detaches.
[[nodiscard]] bool AttachBuffer(SoundSource source, SoundBuffer buffer);
SoundBuffer AttachedBuffer(SoundSource source);
bool SetSourceGain(SoundSource source, double gain);
/// Where the source plays from, at once or when it is next started. Refused beyond the end of its buffer.
bool SetSampleOffset(SoundSource source, int samples);
/// Resumes a paused source; any other starts afresh.
bool PlaySource(SoundSource source);
void PauseSource(SoundSource source);
void StopSource(SoundSource source);
bool SourceIsPlaying(SoundSource source);

}  // namespace sonavo
