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

struct MicrophoneWatchRec {
    int LastDeliveryTime = 0;
    int LastWaiting = 0;
    int LastOpenTime = 0;
    /// While the microphone is dead: the time up to which silence has been handed out in its place.
    std::optional<double> SilenceTime;
};

MicrophoneWatchRec Watch;

bool Reopen() {
    const bool opened = OpenCaptureDevice();
    StartMicrophone();
    Watch.LastOpenTime = ElapsedMs();
    Watch.LastWaiting = 0;
    return opened;
}

void BeginSilence() {
    WriteDebugLine("Sonavo: the microphone delivers no samples; going on in silence");
    Watch.SilenceTime = ElapsedMs();
}

/// Notices when the microphone dies and when it comes back. A device that was unplugged must be opened again.
void WatchMicrophone() {
    const int waiting = MicrophoneSamplesWaiting();
    const bool delivering = waiting > Watch.LastWaiting || waiting >= blockSamples;
    Watch.LastWaiting = waiting;
    if (delivering) {
        Watch.LastDeliveryTime = ElapsedMs();
        Watch.SilenceTime.reset();
    } else if (!Watch.SilenceTime) {
        if (ElapsedMs() - Watch.LastDeliveryTime >= patienceMs) BeginSilence();
    } else if (ElapsedMs() - Watch.LastOpenTime >= reopenIntervalMs) {
        Reopen();
    }
}

void TakeSamples(std::span<int16_t> samples) {
    if (Watch.SilenceTime) {
        std::ranges::fill(samples, 0);
        *Watch.SilenceTime += SamplesToMs(static_cast<double>(samples.size()));
    } else {
        ReadMicrophone(samples);
        Watch.LastWaiting -= static_cast<int>(samples.size());
    }
}

}  // namespace

void ResetCapture() {
    FrameClock.CaptureRunning = false;
    Watch = {};
}

bool OpenCaptureDevice() { return OpenMicrophone(ringSamples); }

void StartCapture() {
    if (FrameClock.CaptureRunning) return;
    FrameClock.CaptureRunning = true;
    Watch.SilenceTime.reset();
    if (!Reopen()) BeginSilence();
    Watch.LastDeliveryTime = ElapsedMs();
}

void StopCapture() {
    if (!FrameClock.CaptureRunning) return;
    FrameClock.CaptureRunning = false;
    StopMicrophone();
    FrameClock.EventDrivenTick = false;
    FrameClock.ResyncRequest = false;
    RestartTickGrid();
}

int CaptureSamplesWaiting() {
    WatchMicrophone();
    return Watch.SilenceTime ? Trunc((ElapsedMs() - *Watch.SilenceTime) * sampleRate / 1000) : Watch.LastWaiting;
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
