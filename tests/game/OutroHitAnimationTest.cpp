#include <gtest/gtest.h>

#include <memory>

#include "platform/Stage.h"
#include "support/SymbolBuilder.h"
#include "view/pages/OutroHitAnimation.h"

using namespace platform;

// A run of ten frames played once, as the art gives it.
class OutroHitAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        symbol = testsupport::symbolWithFrames("OutroHitAnimation", 10, testsupport::rect(0, 0, 800, 480));
        clip = stage.root().add(std::make_unique<Clip>("outroHitAnimation", &symbol));
        animation = std::make_unique<OutroHitAnimation>(clip);
        animation->signalOnAnimationFinished.add([this] { ++finished; });
    }

    double frameMs() const { return 1000.0 / Stage::kFps; }

    Stage stage;
    Symbol symbol;
    Clip* clip = nullptr;
    std::unique_ptr<OutroHitAnimation> animation;
    int finished = 0;
};

TEST_F(OutroHitAnimationTest, StartsRewoundAndHidden) {
    EXPECT_FALSE(clip->visible());
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_FALSE(clip->isPlaying());
}

TEST_F(OutroHitAnimationTest, PlaysOnceAndReportsAtItsLastFrame) {
    animation->playAnimation();
    EXPECT_TRUE(clip->visible());
    stage.advance(frameMs() * 8 + 1);
    EXPECT_EQ(finished, 0);
    stage.advance(frameMs());
    EXPECT_EQ(clip->currentFrame(), 10);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(clip->isPlaying());
    // It stays on its last frame and reports nothing more.
    stage.advance(1000);
    EXPECT_EQ(clip->currentFrame(), 10);
    EXPECT_EQ(finished, 1);
}

TEST_F(OutroHitAnimationTest, AskedAgainBeforeAResetItChangesNothing) {
    animation->playAnimation();
    stage.advance(frameMs() * 4);
    animation->playAnimation();
    stage.advance(frameMs() * 10);
    EXPECT_EQ(finished, 1);
    // Also once it has ended: the coin taken again does not start the ending twice.
    animation->playAnimation();
    stage.advance(1000);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(clip->currentFrame(), 10);
}

TEST_F(OutroHitAnimationTest, AResetRewindsHidesAndStopsWatching) {
    animation->playAnimation();
    stage.advance(frameMs() * 4);
    animation->reset();
    EXPECT_FALSE(clip->visible());
    EXPECT_EQ(clip->currentFrame(), 1);
    stage.advance(1000);
    EXPECT_EQ(finished, 0);
    // After a reset it plays again, for the next game.
    animation->playAnimation();
    stage.advance(1000);
    EXPECT_EQ(finished, 1);
}
