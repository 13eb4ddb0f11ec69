#include <gtest/gtest.h>

#include <numeric>

#include "synth/output/AudioQueue.h"

namespace sonavo::synth {
namespace {

/// A device with room for three buckets of 0.1 s, behind a queue of four.
class AudioQueueTest : public testing::Test {
protected:
    static constexpr int bucket = sampleRate / 10;

    AudioQueue MakeQueue(double fillSeconds) { return AudioQueue(device_, {0.25, fillSeconds}); }
    bool Add(AudioQueue& queue, int frames) {
        std::vector<int16_t> block(2 * frames);
        std::iota(block.begin(), block.end(), static_cast<int16_t>(sent_.size()));
        sent_.insert(sent_.end(), block.begin(), block.end());
        return queue.AddToAudioQueue(block);
    }
    int HeardFrames() const { return heard_.size() / 2; }

    std::vector<int16_t> sent_;
    std::vector<int16_t> heard_;
    int filled_ = 0;
    bool works_ = true;
    BufferedDeviceRec device_{
        .Output =
            [this](std::span<const int16_t> frames) {
                heard_.insert(heard_.end(), frames.begin(), frames.end());
                return works_;
            },
        .QueueFrames = 3 * bucket,
        .BucketFrames = bucket,
        .FilledFrames = [this] { return filled_; },
    };
};

TEST_F(AudioQueueTest, FillsUpFirstThenFeedsTheDeviceAsItHasRoom) {
    AudioQueue queue = MakeQueue(0.35);
    ASSERT_TRUE(Add(queue, 3 * bucket) && Add(queue, 100));
    EXPECT_EQ(HeardFrames(), 0);
    filled_ = bucket + 1;
    ASSERT_TRUE(Add(queue, bucket));
    EXPECT_EQ(HeardFrames(), bucket);
    filled_ = 3 * bucket;
    ASSERT_TRUE(Add(queue, 2 * bucket));
    EXPECT_EQ(HeardFrames(), 3 * bucket) << "out of buckets, it waits for the device";
    ASSERT_TRUE(queue.FlushAllBuckets());
    sent_.resize(2 * 7 * bucket);
    EXPECT_EQ(heard_, sent_);
}

TEST_F(AudioQueueTest, ADeviceThatTellsNothingIsTakenToStartEmpty) {
    device_.FilledFrames = nullptr;
    AudioQueue queue = MakeQueue(0);
    ASSERT_TRUE(Add(queue, 4 * bucket) && Add(queue, 1));
    EXPECT_EQ(HeardFrames(), 3 * bucket);
    queue.Discard();
    ASSERT_TRUE(queue.FlushAllBuckets());
    EXPECT_EQ(HeardFrames(), 3 * bucket);
}

TEST_F(AudioQueueTest, ASmallDeviceIsFedDirectlyAndAFailureComesBack) {
    AudioQueue queued = MakeQueue(100);
    device_.QueueFrames = 2 * bucket - 1;
    AudioQueue direct = MakeQueue(100);
    ASSERT_TRUE(Add(direct, 7));
    EXPECT_EQ(heard_, sent_);
    works_ = false;
    EXPECT_FALSE(Add(direct, 7));
    EXPECT_FALSE(Add(queued, 5 * bucket));
    EXPECT_FALSE(queued.FlushAllBuckets());
}

}  // namespace
}  // namespace sonavo::synth
