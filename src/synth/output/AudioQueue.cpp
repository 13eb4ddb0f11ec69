#include "synth/output/AudioQueue.h"

#include <vector>

namespace sonavo::synth {
namespace {

int BucketCount(const BufferedDeviceRec& device, double startSeconds) {
    // A device that cannot take one bucket while it plays another is not worth queueing for.
    if (device.QueueFrames < 2 * device.BucketFrames) return 0;
    return 2 * Trunc(startSeconds * sampleRate / device.BucketFrames);
}

}  // namespace

AudioQueue::AudioQueue(BufferedDeviceRec device, SoftQueueRec lengths)
    : device_(std::move(device)),
      capacity_(BucketCount(device_, lengths.StartSeconds) * device_.BucketFrames),
      prefillFrames_(Trunc(lengths.FillSeconds * sampleRate)) {}

bool AudioQueue::AddToAudioQueue(std::span<const int16_t> stereoFrames) {
    if (capacity_ == 0) return device_.Output(stereoFrames);
    addedFrames_ += std::ssize(stereoFrames) / 2;
    if (addedFrames_ > prefillFrames_ && !FillDeviceNonBlocking()) return false;
    queued_.insert(queued_.end(), stereoFrames.begin(), stereoFrames.end());
    while (BucketedFrames() > capacity_) {
        if (!WriteHeadBucket()) return false;
    }
    return true;
}

bool AudioQueue::FlushAllBuckets() {
    addedFrames_ = 0;
    while (!queued_.empty()) {
        if (!WriteHeadBucket()) return false;
    }
    return true;
}

void AudioQueue::Discard() {
    queued_.clear();
    addedFrames_ = playedCounter_ = 0;
}

bool AudioQueue::FillDeviceNonBlocking() {
    const int frames = std::min(device_.QueueFrames - DeviceFilledFrames(), BucketedFrames());
    for (int buckets = frames / device_.BucketFrames; buckets > 0; --buckets) {
        if (!WriteHeadBucket()) return false;
    }
    return true;
}

bool AudioQueue::WriteHeadBucket() {
    std::vector<int16_t> bucket(2 * device_.BucketFrames);
    const auto end = queued_.begin() + std::min(std::ssize(queued_), std::ssize(bucket));
    std::copy(queued_.begin(), end, bucket.begin());
    queued_.erase(queued_.begin(), end);
    if (playedCounter_ == 0) playStartTime_ = Clock::now();
    playedCounter_ += device_.BucketFrames;
    return device_.Output(bucket);
}

int AudioQueue::DeviceFilledFrames() {
    if (device_.FilledFrames) return device_.FilledFrames();
    const double played = std::chrono::duration<double>(Clock::now() - playStartTime_).count() * sampleRate;
    const int filled = Nearest(static_cast<double>(playedCounter_) - played);
    if (filled <= 0) playedCounter_ = 0;
    return std::max(filled, 0);
}

}  // namespace sonavo::synth
