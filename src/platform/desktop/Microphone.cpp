#include "platform/Microphone.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <cstdlib>

#include "base/Units.h"

namespace sonavo {
namespace {

ALCdevice* CaptureDevice = nullptr;

/// The microphone is the program's clock, and through PulseAudio OpenAL takes its samples in parcels of 50 ms, which
/// makes the clicks limp. Only the environment can ask for smaller ones; the speakers must not see the request.
ALCdevice* OpenWithSmallParcels(int ringSamples) {
    constexpr const char* setting = "PULSE_LATENCY_MSEC";
    const bool usersChoice = std::getenv(setting) != nullptr;
    if (!usersChoice) setenv(setting, "8", 0);
    ALCdevice* const device = alcCaptureOpenDevice(nullptr, sampleRate, AL_FORMAT_MONO16, ringSamples);
    if (!usersChoice) unsetenv(setting);
    return device;
}

void CloseMicrophone() {
    if (!CaptureDevice) return;
    alcCaptureStop(CaptureDevice);
    alcCaptureCloseDevice(CaptureDevice);
    CaptureDevice = nullptr;
}

}  // namespace

bool OpenMicrophone(int ringSamples) {
    static const bool closedAtExit = std::atexit(CloseMicrophone) == 0;
    (void)closedAtExit;
    CloseMicrophone();
    CaptureDevice = OpenWithSmallParcels(ringSamples);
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
