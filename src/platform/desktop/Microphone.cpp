#include "platform/Microphone.h"

#include <AL/al.h>
#include <AL/alc.h>

#include "base/Units.h"

namespace sonavo {
namespace {

ALCdevice* CaptureDevice = nullptr;

}  // namespace

bool OpenMicrophone(int ringSamples) {
    if (CaptureDevice) {
        alcCaptureStop(CaptureDevice);
        alcCaptureCloseDevice(CaptureDevice);
    }
    CaptureDevice = alcCaptureOpenDevice(nullptr, sampleRate, AL_FORMAT_MONO16, ringSamples);
    return CaptureDevice != nullptr;
}

void StartMicrophone() {
    if (CaptureDevice) alcCaptureStart(CaptureDevice);
}

void StopMicrophone() {
    if (CaptureDevice) alcCaptureStop(CaptureDevice);
}

int MicrophoneSamplesWaiting() {
    ALCint samples = 0;
    if (CaptureDevice) alcGetIntegerv(CaptureDevice, ALC_CAPTURE_SAMPLES, 1, &samples);
    return samples;
}

void ReadMicrophone(std::span<int16_t> block) {
    if (CaptureDevice) alcCaptureSamples(CaptureDevice, block.data(), static_cast<ALCsizei>(block.size()));
}

}  // namespace sonavo
