/*
 * Checks repeating timers and one-shot calls against a clock that moves only when the stage is
 * advanced, so periods can be tested to the millisecond without waiting.
 */
#include <gtest/gtest.h>

#include "platform/Stage.h"
#include "platform/Timer.h"

using namespace platform;

class TimerTest : public ::testing::Test {
protected:
    Stage stage;
};

TEST_F(TimerTest, TicksOncePerPeriod) {
    Timer t(1000);
    int ticks = 0;
    t.signalOnTick.add([&] { ++ticks; });
    t.start();
    stage.advance(999);
    EXPECT_EQ(ticks, 0);
    stage.advance(1);
    EXPECT_EQ(ticks, 1);
    // One long advance still gives every tick that fell due in it: nine here, ten with the first.
    stage.advance(9000);
    EXPECT_EQ(ticks, 10);
    EXPECT_EQ(t.currentCount(), 10);
}

TEST_F(TimerTest, StopAndRestartBeginsAFullPeriod) {
    Timer t(1000);
    int ticks = 0;
    t.signalOnTick.add([&] { ++ticks; });
    t.start();
    stage.advance(700);
    t.stop();
    stage.advance(5000);
    EXPECT_EQ(ticks, 0);
    t.start();
    // The 700 ms run before the stop are forgotten. Had they been kept, the tick would come 300 ms
    // after the restart.
    stage.advance(999);
    EXPECT_EQ(ticks, 0);
    stage.advance(1);
    EXPECT_EQ(ticks, 1);
}

TEST_F(TimerTest, RepeatCountEndsWithCompletionAndResetStartsOver) {
    Timer t(5000, 1);
    int ticks = 0, completes = 0;
    t.signalOnTick.add([&] { ++ticks; });
    t.signalOnComplete.add([&] { ++completes; });
    t.start();
    stage.advance(20000);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.running());
    // The single repeat is used up; reset sets the count back to 0 so that start can run the timer
    // once more.
    t.reset();
    EXPECT_EQ(t.currentCount(), 0);
    t.start();
    stage.advance(5000);
    EXPECT_EQ(ticks, 2);
}

TEST_F(TimerTest, OneShotCallsRunOnceInOrderAndCanBeCancelled) {
    std::vector<int> order;
    // Queued out of order on purpose: calls run by the time they are due, not by when they were
    // made.
    callLater(300, [&] { order.push_back(3); });
    callLater(100, [&] { order.push_back(1); });
    CallId cancelled = callLater(200, [&] { order.push_back(2); });
    cancelCall(cancelled);
    stage.advance(1000);
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
}

TEST_F(TimerTest, ADestroyedTimerNeverTicks) {
    int ticks = 0;
    {
        Timer t(100);
        t.signalOnTick.add([&] { ++ticks; });
        t.start();
    }
    // Ten periods pass after the timer has gone out of scope; its destructor must have withdrawn
    // the pending tick.
    stage.advance(1000);
    EXPECT_EQ(ticks, 0);
}
