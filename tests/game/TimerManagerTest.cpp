/*
 * Checks a timer that counts whole seconds, with time moved by hand in milliseconds through
 * stage.advance(). The reading is a base, set by setCurrentTimeInSeconds(), plus the ticks counted
 * while running. The tests step to just before and then onto a full second, which shows where a
 * period begins after start(), pause() and reset(). The last two cover the conversion of the base
 * and the clock text.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "framework/utils/TimerManager.h"
#include "platform/Stage.h"

class TimerManagerTest : public ::testing::Test {
protected:
    platform::Stage stage;
    TimerManager timer;
};

TEST_F(TimerManagerTest, AFreshTimerReadsZeroAndDoesNotRun) {
    EXPECT_EQ(timer.getCurrentTimeInSeconds(), 0u);
    EXPECT_EQ(timer.getTimeString(), "00:00:00");
    stage.advance(5000);
    EXPECT_EQ(timer.getCurrentTimeInSeconds(), 0u);
}

TEST_F(TimerManagerTest, CountsWholeSecondsWhileRunning) {
    timer.start();
    stage.advance(999);
    EXPECT_EQ(timer.getCurrentTimeInSeconds(), 0u);
    stage.advance(1);
    EXPECT_EQ(timer.getCurrentTimeInSeconds(), 1u);
    // One second is already counted, and 670 more make 671, which is 11 minutes and 11 seconds.
    stage.advance(670000);
    EXPECT_EQ(timer.getCurrentTimeInSeconds(), 671u);
    EXPECT_EQ(timer.getTimeString(), "00:11:11");
}

TEST_F(TimerManagerTest, PauseKeepsTheCountAndDropsThePartialSecond) {
    timer.start();
    stage.advance(2500);
    timer.pause();
    stage.advance(10000);
    EXPECT_EQ(timer.getCurrentTimeInSeconds(), 2u);
    timer.start();
    // If the 500 ms left over from before the pause had been kept, these 700 ms would already give
    // a third second. The new period needs its full 700 + 299 + 1 ms.
    stage.advance(700);
    EXPECT_EQ(timer.getCurrentTimeInSeconds(), 2u);
    stage.advance(299);
    EXPECT_EQ(timer.getCurrentTimeInSeconds(), 2u);
    stage.advance(1);
    EXPECT_EQ(timer.getCurrentTimeInSeconds(), 3u);
}

TEST_F(TimerManagerTest, StartingARunningTimerDoesNotRestartThePeriod) {
    timer.start();
    stage.advance(600);
    // Were the period begun again here, the 400 ms that follow would not fill it and the count
    // would stay 0.
    timer.start();
    stage.advance(400);
    EXPECT_EQ(timer.getCurrentTimeInSeconds(), 1u);
}

TEST_F(TimerManagerTest, ResetStopsARunningTimerAtZeroAndForgetsTheBase) {
    timer.setCurrentTimeInSeconds(500);
    timer.start();
    stage.advance(3000);
    timer.reset();
    EXPECT_EQ(timer.getCurrentTimeInSeconds(), 0u);
    stage.advance(5000);
    EXPECT_EQ(timer.getCurrentTimeInSeconds(), 0u);
    timer.start();
    stage.advance(999);
    EXPECT_EQ(timer.getCurrentTimeInSeconds(), 0u);
    stage.advance(1);
    EXPECT_EQ(timer.getCurrentTimeInSeconds(), 1u);
}

TEST_F(TimerManagerTest, ARestoredTimeIsTheBaseOfTheTicks) {
    timer.setCurrentTimeInSeconds(500);
    EXPECT_EQ(timer.getCurrentTimeInSeconds(), 500u);
    timer.start();
    stage.advance(3000);
    EXPECT_EQ(timer.getCurrentTimeInSeconds(), 503u);
    // Replacing the base leaves the ticks counted so far.
    timer.setCurrentTimeInSeconds(10);
    // The three ticks stay and are added to the new base: 10 + 3.
    EXPECT_EQ(timer.getCurrentTimeInSeconds(), 13u);
}

TEST_F(TimerManagerTest, SetTimeConvertsToAnUnsigned32BitCount) {
    struct Case {
        double given;
        std::uint32_t stored;
    };
    // Fractions are cut off, not rounded; -1 wraps to the top of the 32-bit range, 2^32 + 7 wraps
    // to 7, and NaN counts as 0.
    for (const Case& c : {Case{671.9, 671}, Case{-1, 4294967295u}, Case{4294967296.0 + 7, 7}, Case{std::nan(""), 0}}) {
        timer.setCurrentTimeInSeconds(c.given);
        EXPECT_EQ(timer.getCurrentTimeInSeconds(), c.stored) << c.given;
    }
}

TEST_F(TimerManagerTest, TimeStringShowsHoursMinutesAndSeconds) {
    struct Case {
        double seconds;
        const char* text;
    };
    // 3725 is 3600 + 2 * 60 + 5. The hours neither wrap at 24 nor stop at two digits, so 360000
    // seconds read as 100 hours.
    for (const Case& c : {Case{3600, "01:00:00"}, Case{3725, "01:02:05"}, Case{360000, "100:00:00"}}) {
        timer.setCurrentTimeInSeconds(c.seconds);
        EXPECT_EQ(timer.getTimeString(), c.text) << c.seconds;
    }
}
