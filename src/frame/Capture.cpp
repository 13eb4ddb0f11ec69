#include "frame/Capture.h"

#include <algorithm>
#include <array>
#include <optional>

#include "base/DebugLog.h"
#include "base/Rounding.h"
#include "frame/FrameClock.h"
#include "platform/Microphone.h"
#include "platform/Window.h"

namespace sonavo {
namespace {

constexpr int ringSamples = 5 * sampleRate;
constexpr int patienceMs = 1000;
constexpr int reopenIntervalMs = 2000;

int LastDeliveryTime = 0;
int LastWaiting = 0;
int LastOpenTime = 0;
/// While the microphone is dead: the time up to which silence has been handed out in its place.
std::optional<double> SilenceTime;

bool Reopen() {
    const bool opened = OpenCaptureDevice();
    StartMicrophone();
    LastOpenTime = ElapsedMs();
    LastWaiting = 0;
    return opened;
}

void BeginSilence() {
    WriteDebugLine("Sonavo: the microphone delivers no samples; going on in silence");
    SilenceTime = ElapsedMs();
}

/// Notices when the microphone dies and when it comes back. A device that was unplugged must be opened again.
void WatchMicrophone() {
    const int waiting = MicrophoneSamplesWaiting();
    const bool delivering = waiting > LastWaiting || waiting >= blockSamples;
    LastWaiting = waiting;
    if (delivering) {
        LastDeliveryTime = ElapsedMs();
        SilenceTime.reset();
    } else if (!SilenceTime) {
        if (ElapsedMs() - LastDeliveryTime >= patienceMs) BeginSilence();
    } else if (ElapsedMs() - LastOpenTime >= reopenIntervalMs) {
        Reopen();
    }
}

void TakeSamples(std::span<int16_t> samples) {
    if (SilenceTime) {
        std::ranges::fill(samples, 0);
        *SilenceTime += SamplesToMs(static_cast<double>(samples.size()));
    } else {
        ReadMicrophone(samples);
        LastWaiting -= static_cast<int>(samples.size());
    }
}

}  // namespace

bool OpenCaptureDevice() { return OpenMicrophone(ringSamples); }

void StartCapture() {
    if (CaptureRunning) return;
    CaptureRunning = true;
    SilenceTime.reset();
    if (!Reopen()) BeginSilence();
    LastDeliveryTime = ElapsedMs();
}

void StopCapture() {
    if (!CaptureRunning) return;
    CaptureRunning = false;
    StopMicrophone();
    EventDrivenTick = false;
    ResyncRequest = false;
    RestartTickGrid();
}

int CaptureSamplesWaiting() {
    WatchMicrophone();
    return SilenceTime ? Trunc((ElapsedMs() - *SilenceTime) * sampleRate / 1000) : LastWaiting;
}

void ReadCaptureBlock(std::span<int16_t, blockSamples> block) {
    while (CaptureSamplesWaiting() < blockSamples) SleepMs(1);
    TakeSamples(block);
}

void DiscardCaptureBlock() {
    std::array<int16_t, blockSamples> block;
    ReadCaptureBlock(block);
}

void DiscardWaitingSamples() {
    std::array<int16_t, blockSamples> block;
    for (int left = CaptureSamplesWaiting(); left > 0; left -= blockSamples) {
        TakeSamples(std::span(block).first(std::min(left, blockSamples)));
    }
}

}  // namespace sonavo
