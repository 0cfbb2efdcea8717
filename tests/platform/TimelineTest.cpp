/*
 * Drives clips through their symbol's frames on simulated time and checks where the playhead comes
 * to rest. Frames count from 1 and pass at 30 a second; stop frames halt play, and without them
 * the last frame leads back to the first. Labels stand for frame numbers in jumps, and a parent's
 * frame decides whether its timeline children are present and where they sit.
 */
#include <gtest/gtest.h>

#include "platform/Clip.h"
#include "platform/Stage.h"
#include "support/SymbolBuilder.h"

using namespace platform;

class TimelineTest : public ::testing::Test {
protected:
    TimelineTest() {
        sym = testsupport::symbolWithFrames("Door", 20, testsupport::rect(0, 0, 10, 10));
        sym.labels = {{"closed", 1}, {"opening", 5}, {"opened", 10}, {"closing", 11}};
        // A new clip stands on frame 1, itself a stop, so nothing moves until a test jumps
        // elsewhere.
        sym.stops = {1, 10, 20};
        clip = stage.root().add(std::make_unique<Clip>("door", &sym));
    }
    Stage stage;
    Symbol sym;
    Clip* clip;
};

TEST_F(TimelineTest, PlaysToTheNextStopFrameAndStaysThere) {
    clip->gotoAndPlay("opening");
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_EQ(clip->currentFrame(), 5);
    stage.advance(1000);  // 30 frames: far more than the five it needs
    EXPECT_EQ(clip->currentFrame(), 10);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(clip->currentLabel(), "opened");
}

TEST_F(TimelineTest, OneFrameAtEachThirtiethOfASecond) {
    clip->gotoAndPlay(11);
    stage.advance(100);  // three frames
    EXPECT_EQ(clip->currentFrame(), 14);
    EXPECT_EQ(clip->currentLabel(), "closing");  // nearest label at or before the frame
    stage.advance(1000);
    EXPECT_EQ(clip->currentFrame(), 20);
}

// Landing on a stop frame ends play at once. If the stop were only looked for on the next step,
// the clip would run on from 10 into the closing frames.
TEST_F(TimelineTest, GotoAndPlayOnAStopFrameStaysPut) {
    clip->gotoAndPlay("opened");
    EXPECT_FALSE(clip->isPlaying());
    stage.advance(200);
    EXPECT_EQ(clip->currentFrame(), 10);
}

TEST_F(TimelineTest, LoopsToTheFirstFrameWhenNoStopComes) {
    // The clip reads its stops from the symbol it points to, so clearing them after it was made
    // still takes effect.
    sym.stops.clear();
    clip->gotoAndPlay(19);
    stage.advance(100);  // 19 -> 20 -> 1 -> 2
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_TRUE(clip->isPlaying());
}

TEST_F(TimelineTest, FramesAndLabelsAreReported) {
    EXPECT_EQ(clip->totalFrames(), 20);
    EXPECT_EQ(clip->currentFrame(), 1);
    clip->gotoAndStop("opened");
    EXPECT_EQ(clip->currentFrame(), 10);
    EXPECT_TRUE(clip->hasLabel("closing"));
    EXPECT_FALSE(clip->hasLabel("ajar"));
    clip->gotoAndStop(99);
    EXPECT_EQ(clip->currentFrame(), 20);  // clamped to the last frame
}

TEST_F(TimelineTest, AMissingLabelNamesClipAndLabel) {
    try {
        clip->gotoAndStop("ajar");
        // FAIL returns from the test and does not throw, so the catch below sees only the clip's
        // own error.
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        std::string msg = e.what();
        EXPECT_NE(msg.find("door"), std::string::npos) << msg;
        // The search minds case: "door" is the clip's name and "Door" its symbol's, and the
        // message has to carry both.
        EXPECT_NE(msg.find("Door"), std::string::npos) << msg;
        EXPECT_NE(msg.find("ajar"), std::string::npos) << msg;
    }
}

TEST_F(TimelineTest, PerFrameEventsRunForHiddenClipsToo) {
    int frames = 0;
    clip->signalOnEnterFrame.add([&] { ++frames; });
    clip->setVisible(false);
    stage.advance(1000);
    // The clip is hidden and also stands on a stop frame, so the signal follows the stage's
    // frames, not the playhead's moves.
    EXPECT_EQ(frames, 30);
}

TEST_F(TimelineTest, TimelineChildrenFollowTheirParentsFrame) {
    Symbol parentSym = testsupport::symbolWithFrames("Box", 3, testsupport::rect(0, 0, 50, 50));
    // The vector counts from 0 and frames from 1, so this puts the lid on frame 2 alone, at x 5, y
    // 6. The name has to match that of the clip added below.
    parentSym.frames[1].children.push_back({"lid", "Door", 5, 6, 1, true});
    Clip* box = stage.root().add(std::make_unique<Clip>("box", &parentSym));
    Clip* lid = box->add(std::make_unique<Clip>("lid", &sym));
    lid->markTimelineChild();
    EXPECT_FALSE(lid->onTimeline());
    box->gotoAndStop(2);
    EXPECT_TRUE(lid->onTimeline());
    EXPECT_FLOAT_EQ(lid->x(), 5);
    EXPECT_FLOAT_EQ(lid->y(), 6);
    box->gotoAndStop(3);
    EXPECT_FALSE(lid->onTimeline());
}
