#include <gtest/gtest.h>

#include <algorithm>

#include "platform/Clip.h"
#include "platform/Stage.h"
#include "support/SymbolBuilder.h"

using namespace platform;
using testsupport::rect;

// Two overlapping squares in a container; the back one has a button inside.
class HitTestTest : public ::testing::Test {
protected:
    HitTestTest() {
        square = testsupport::symbolWithFrames("Square", 2, rect(0, 0, 100, 100));
        square.frames[1].shapes.clear();  // frame 2 draws nothing
        small = testsupport::symbolWithFrames("Small", 1, rect(0, 0, 20, 20));
        box = stage.root().add(std::make_unique<Clip>("box"));
        back = box->add(std::make_unique<Clip>("back", &square));
        button = back->add(std::make_unique<Clip>("button", &small));
        button->setPosition(10, 10);
        front = box->add(std::make_unique<Clip>("front", &square));
        front->setPosition(50, 0);
    }
    Stage stage;
    Symbol square, small;
    Clip *box, *back, *button, *front;
};

TEST_F(HitTestTest, TopmostWinsAndEmptyFramesTakeNothing) {
    EXPECT_EQ(stage.hitTest(60, 50), front);  // added last, lies on top
    EXPECT_EQ(stage.hitTest(20, 50), back);
    EXPECT_EQ(stage.hitTest(15, 15), button);
    EXPECT_EQ(stage.hitTest(300, 300), nullptr);
    front->gotoAndStop(2);
    EXPECT_EQ(stage.hitTest(60, 50), back);
}

TEST_F(HitTestTest, InvisibleAndTapTransparentSubtreesAreSkipped) {
    front->setVisible(false);
    EXPECT_EQ(stage.hitTest(60, 50), back);
    front->setVisible(true);
    front->setTapEnabled(false);
    EXPECT_EQ(stage.hitTest(60, 50), back);
    back->setTapEnabled(false);  // the button inside goes with it
    EXPECT_EQ(stage.hitTest(15, 15), nullptr);
}

TEST_F(HitTestTest, AlphaZeroStillTakesTaps) {
    front->setAlpha(0);
    EXPECT_EQ(stage.hitTest(60, 50), front);
}

TEST_F(HitTestTest, ChildrenThatTakeNoTapsOfTheirOwnCountAsTheirParent) {
    back->setChildrenTakeTaps(false);
    EXPECT_EQ(stage.hitTest(15, 15), back);
}

TEST_F(HitTestTest, TapsRiseToTheNearestListener) {
    std::vector<std::string> got;
    box->signalOnTap.add([&](Clip* target) { got.push_back("box:" + target->name()); });
    back->signalOnTap.add([&](Clip* target) { got.push_back("back:" + target->name()); });
    stage.tapAt(15, 15);  // the button has no listener: back takes it
    stage.tapAt(60, 50);  // front has none: it rises to box
    stage.tapAt(300, 300);
    EXPECT_EQ(got, (std::vector<std::string>{"back:button", "box:front"}));
}

TEST_F(HitTestTest, FindTapPointAvoidsWhatCoversTheClip) {
    Point p;
    ASSERT_TRUE(stage.findTapPoint(back, p));
    EXPECT_LT(p.x, 50);  // the right half lies under front
    EXPECT_EQ(stage.hitTest(p.x, p.y)->parent() == back || stage.hitTest(p.x, p.y) == back, true);
    front->setPosition(0, 0);  // now wholly covered
    EXPECT_FALSE(stage.findTapPoint(back, p));
}

// A clip drawn at twice its size is found where it is drawn, all of it.
TEST_F(HitTestTest, FindTapPointOfAScaledClipCoversWhereItIsDrawn) {
    Clip* big = stage.root().add(std::make_unique<Clip>("big", &small));
    big->placeFromTimeline(300, 300, 2);
    Clip* cover = stage.root().add(std::make_unique<Clip>("cover", &small));
    cover->setPosition(300, 300);  // over its top left quarter only
    Point p;
    ASSERT_TRUE(stage.findTapPoint(big, p));
    EXPECT_EQ(stage.hitTest(p.x, p.y), big);
    EXPECT_GE(std::max(p.x, p.y), 320);
}
