/*
 * Runs failing and nested callbacks through a stage and checks how it contains and orders them.
 * Delayed calls, timer ticks and taps each run as an event of their own, so an exception ends that
 * event, is kept in the stage's errors and lets the next one run. Calls and timers are not handed
 * the stage, yet its simulated clock drives them.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/Debug.h"
#include "platform/Stage.h"
#include "platform/Timer.h"
#include "support/SymbolBuilder.h"

using namespace platform;

TEST(StageEventsTest, AnErrorInOneEventDoesNotStopTheNext) {
    DebugLog::instance().setEcho(false);
    Stage stage;
    std::vector<std::string> ran;
    callLater(10, [&] { throw std::runtime_error("boom"); });
    callLater(10, [&] { ran.push_back("second call"); });
    // One repeat only, so the 100 ms below give a single "timer" entry, not five.
    Timer t(20, 1);
    t.signalOnTick.add([&] { ran.push_back("timer"); });
    t.start();
    stage.advance(100);
    EXPECT_EQ(ran, (std::vector<std::string>{"second call", "timer"}));
    ASSERT_EQ(stage.errors().size(), 1u);
    EXPECT_NE(stage.errors()[0].find("boom"), std::string::npos);
    EXPECT_TRUE(DebugLog::instance().contains("boom"));
}

TEST(StageEventsTest, AFailingTapListenerEndsThatTapOnly) {
    DebugLog::instance().setEcho(false);
    Stage stage;
    Symbol sq = testsupport::symbolWithFrames("Sq", 1, testsupport::rect(0, 0, 10, 10));
    Clip* c = stage.root().add(std::make_unique<Clip>("c", &sq));
    int taps = 0;
    c->signalOnTap.add([&](Clip*) {
        // Counted before the throw, so the failed tap is included in the two.
        ++taps;
        if (taps == 1) throw std::runtime_error("first tap fails");
    });
    stage.tapAt(5, 5);
    stage.tapAt(5, 5);
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(stage.errors().size(), 1u);
}

TEST(StageEventsTest, EventEndRunsOnceAfterEachOuterEvent) {
    Stage stage;
    int ends = 0;
    stage.signalOnEventEnd.add([&] { ++ends; });
    // The inner event ends inside the outer one and must not raise the signal itself, which would
    // make two.
    stage.runEvent("outer", [&] { stage.runEvent("inner", [] {}); });
    EXPECT_EQ(ends, 1);
}

TEST(StageEventsTest, TimersCallsAndFramesInterleaveInTimeOrder) {
    Stage stage;
    std::vector<std::string> order;
    Clip* c = stage.root().add(std::make_unique<Clip>("c"));
    // Inside a callback the clock shows the moment the event was due, not the 70 ms being advanced
    // to. Frames fall at 33.3 and 66.7 ms, which the whole-number division cuts to 33 and 66.
    c->signalOnEnterFrame.add([&] { order.push_back("frame@" + std::to_string(stage.nowUs() / 1000)); });
    callLater(50, [&] { order.push_back("call@" + std::to_string(stage.nowUs() / 1000)); });
    stage.advance(70);
    EXPECT_EQ(order, (std::vector<std::string>{"frame@33", "call@50", "frame@66"}));
}
