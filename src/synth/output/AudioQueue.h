/// Stands between the output stage and a device that plays in real time, and feeds it whole buckets as it drains.
/// A file needs no queue: it takes every block at once.
#pragma once

#include <chrono>
#include <deque>

#include "synth/output/OutputStage.h"

namespace sonavo::synth {

struct BufferedDeviceRec {
    /// Waits while the device's own queue is full.
    PlayMode Output;
    int QueueFrames = 0;
    int BucketFrames = audioBufferSize;
    /// What it holds and has not played yet. For a device that cannot tell, this is estimated from the clock.
    std::function<int()> FilledFrames;
};

struct SoftQueueRec {
    /// The queue has buckets for twice this time.
    double StartSeconds = 5;
    /// The device is not fed before this much has been added, or the buckets run out.
    double FillSeconds = 100;
};

/// Whatever returns a bool says whether the device took what it was given.
class AudioQueue {
public:
    explicit AudioQueue(BufferedDeviceRec device, SoftQueueRec lengths = {});

    /// Serves as the play mode of a rendering.
    [[nodiscard]] bool AddToAudioQueue(std::span<const int16_t> stereoFrames);
    /// Hands over all that is left, the last bucket filled up with silence.
    [[nodiscard]] bool FlushAllBuckets();
    void Discard();

    int BucketedFrames() const { return static_cast<int>(queued_.size() / 2); }

private:
    using Clock = std::chrono::steady_clock;

    bool FillDeviceNonBlocking();
    bool WriteHeadBucket();
    int DeviceFilledFrames();

    BufferedDeviceRec device_;
    /// In frames; 0 passes every block straight on.
    int capacity_;
    int64_t prefillFrames_;
    int64_t addedFrames_ = 0;
    std::deque<int16_t> queued_;
    /// The frames handed over since the device last ran dry, and when that was.
    int64_t playedCounter_ = 0;
    Clock::time_point playStartTime_;
};

}  // namespace sonavo::synth
