#include "platform/Speakers.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <cstdlib>

namespace sonavo {
namespace {

/// Also clears the error, so that it is not blamed on a later call.
bool Accepted() { return alGetError() == AL_NO_ERROR; }

ALint SourceProperty(SoundSource source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return Accepted() ? value : 0;
}

ALCdevice* PlaybackDevice = nullptr;

/// The sound server is told that the program has gone, rather than left to find out.
void CloseSpeakers() {
    ALCcontext* const context = alcGetCurrentContext();
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    alcCloseDevice(PlaybackDevice);
}

}  // namespace

bool OpenSpeakers() {
    ALCdevice* const device = alcOpenDevice(nullptr);
    if (!device) return false;
    PlaybackDevice = device;
    std::atexit(CloseSpeakers);
    ALCcontext* const context = alcCreateContext(device, nullptr);
    return context && alcMakeContextCurrent(context);
}

SoundBuffer CreateBuffer() {
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    return Accepted() ? buffer : 0;
}

bool FillBuffer(SoundBuffer buffer, const PcmRec& sound) {
    alBufferData(buffer, sound.Channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, sound.Samples.data(),
                 static_cast<ALsizei>(sound.Samples.size() * sizeof(int16_t)), sound.Rate);
    return Accepted();
}

bool DeleteBuffer(SoundBuffer buffer) {
    alDeleteBuffers(1, &buffer);
    return Accepted();
}

SoundSource CreateSource() {
    ALuint source = 0;
    alGenSources(1, &source);
    return Accepted() ? source : 0;
}

bool AttachBuffer(SoundSource source, SoundBuffer buffer) {
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    return Accepted();
}

SoundBuffer AttachedBuffer(SoundSource source) { return static_cast<SoundBuffer>(SourceProperty(source, AL_BUFFER)); }

bool SetSourceGain(SoundSource source, double gain) {
    alSourcef(source, AL_GAIN, static_cast<ALfloat>(gain));
    return Accepted();
}

bool SetSampleOffset(SoundSource source, int samples) {
    alSourcei(source, AL_SAMPLE_OFFSET, samples);
    return Accepted();
}

bool PlaySource(SoundSource source) {
    alSourcePlay(source);
    return Accepted();
}

void PauseSource(SoundSource source) {
    alSourcePause(source);
    Accepted();
}

void StopSource(SoundSource source) {
    alSourceStop(source);
    Accepted();
}

bool SourceIsPlaying(SoundSource source) { return SourceProperty(source, AL_SOURCE_STATE) == AL_PLAYING; }

}  // namespace sonavo
