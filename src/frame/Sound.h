/// The sources with their fixed roles, and loading and playing clips. What the device refuses is a fatal stop.
#pragma once

#include <array>

#include "base/Files.h"
#include "platform/Speakers.h"

namespace sonavo {

enum SourceRoleEnum { sourceVoice, sourceMelody, sourceChords, sourceAccompaniment, sourceEffects, sourceRoleCount };

inline std::array<SoundSource, sourceRoleCount> SoundSources;

void CreateSoundSources();

/// A file of the bundle's unless `writer` says that the program wrote it, as a rendering or an imported song's sample.
PcmRec ReadOggFile(const Path& path, WriterEnum writer = WriterEnum::bundle);

/// These three create the buffer when it is 0, and first take it off any source that holds it.
void LoadPcm(const PcmRec& sound, SoundBuffer& buffer);
void LoadWaveFile(const Path& path, SoundBuffer& buffer, WriterEnum writer = WriterEnum::bundle);
void LoadOggFile(const Path& path, SoundBuffer& buffer, WriterEnum writer = WriterEnum::bundle);

/// Takes the buffer off any source, deletes it and leaves 0.
void ReleaseBuffer(SoundBuffer& buffer);

/// Stops the source and readies it with the buffer at full gain.
void SetUpSourceWithBuffer(SoundSource source, SoundBuffer buffer);
/// Cuts off whatever the source was playing.
void PlayBufferOnSource(SoundSource source, SoundBuffer buffer, double gain = 1);

}  // namespace sonavo
