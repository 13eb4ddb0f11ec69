#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "frame/Capture.h"
#include "frame/FrameClock.h"
#include "frame/Screens.h"
#include "support/ScriptedPlatform.h"

namespace sonavo {
namespace {

using scripted::TimeMs;
using testing::DoubleNear;
using testing::ElementsAre;

std::function<void()> OnTick;

class FrameClockTest : public testing::Test {
protected:
    FrameClockTest() {
        ResetFrameClock();
        ResetCapture();
        RestartTickGrid();
        static constexpr ScreenRec screens[] = {{screenStartup, nullptr, [] { OnTick(); }}};
        SetScreenTable(screens);
        StartFrameTimer();
        OnTick = [] {};
        scripted::FireTimer();
    }

    static void RunUntil(double timeMs) {
        while (TimeMs() < timeMs) scripted::FireTimer();
    }

    /// Starts a screen that takes a block on each ordinary tick and hands the early ones to `onEvent`.
    void Capture(const std::function<void()>& onEvent = [] {}) {
        StartCapture();
        start_ = TimeMs();
        OnTick = [this, onEvent] {
            if (FrameClock.EventDrivenTick) return onEvent();
            const double before = TimeMs();
            ReadCaptureBlock(block_);
            longestWait_ = std::max(longestWait_, TimeMs() - before);
            FrameClock.CapturedSampleCount += blockSamples;
        };
    }

    std::array<int16_t, blockSamples> block_{};
    double start_ = 0;
    double longestWait_ = 0;
};

TEST_F(FrameClockTest, TheGridDoesNotDriftHoweverLongFramesTake) {
    int ticks = 0;
    OnTick = [&] { SleepMs(++ticks % 50 == 0 ? 150 : ticks % 30); };
    RunUntil(TimeMs() + 1010 * tickMs);
    EXPECT_NEAR(ticks, 1011, 1);
}

TEST_F(FrameClockTest, EventsGetTicksOfTheirOwnAndBlocksAreNeverWaitedFor) {
    // Overdue at once, between two blocks, and together with the tenth.
    const std::vector<int> events{-5, 100, 464, noEventMs};
    std::vector<double> served;
    FrameClock.NextMelodyEventMs = events.front();
    Capture([&] {
        served.push_back(TimeMs() - start_);
        FrameClock.NextMelodyEventMs = events[served.size()];
    });
    RunUntil(start_ + 1000);
    EXPECT_THAT(served, ElementsAre(DoubleNear(0, 1), DoubleNear(100, 1.5), DoubleNear(464, 1.5)));
    EXPECT_EQ(longestWait_, 0);
    EXPECT_EQ(FrameClock.CapturedSampleCount, 22 * blockSamples);
}

TEST_F(FrameClockTest, AnEventThatNobodyServesDoesNotHoldUpTheBlocks) {
    FrameClock.NextClickEventMs = 0;
    Capture();
    RunUntil(start_ + 1000);
    EXPECT_EQ(FrameClock.CapturedSampleCount, 22 * blockSamples);
}

TEST_F(FrameClockTest, AResyncAimsAtTheNextBeatOfTheOldTimeLine) {
    StartCapture();
    std::vector<double> ticks;
    OnTick = [&] {
        ticks.push_back(TimeMs());
        FrameClock.ResyncRequest = true;
        FrameClock.ResyncLatency = 3900;
        FrameClock.NextClickEventMs = 4000;
        SleepMs(20);
    };
    while (ticks.size() < 2) scripted::FireTimer();
    EXPECT_NEAR(ticks[1] - ticks[0], 100, 1);
}

TEST_F(FrameClockTest, AnUnpluggedMicrophoneGivesSilenceAtTickPaceUntilItIsBack) {
    scripted::RoomSound = [](double) { return 1000; };
    Capture();
    RunUntil(start_ + 500);
    scripted::PlugMicrophone(false);
    RunUntil(start_ + 2000);
    const int countWhenSilent = FrameClock.CapturedSampleCount;
    RunUntil(TimeMs() + 100 * tickMs);
    EXPECT_EQ(block_[0], 0);
    EXPECT_NEAR((FrameClock.CapturedSampleCount - countWhenSilent) / blockSamples, 100, 1);

    scripted::PlugMicrophone(true);
    RunUntil(TimeMs() + 2500);
    EXPECT_EQ(block_[0], 1000);
}

}  // namespace
}  // namespace sonavo
