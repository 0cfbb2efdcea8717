/*
 * Checks the easing curves by value, then tweens that move a clip's position and alpha as the
 * stage's clock advances. A tween owns each property it was given: a later tween on the same clip
 * takes over only the properties it names, and the earlier one reports completion only if it still
 * has one left to finish.
 */
#include <gtest/gtest.h>

#include "platform/Clip.h"
#include "platform/Stage.h"
#include "platform/Tween.h"

using namespace platform;

// QuadOut is 1 - (1 - t)², so 0.5 gives 0.75. The last row shows that t is held to 1: at t = 2 the
// bare formula would fall back to 0.
TEST(EaseTest, Values) {
    struct Row {
        Ease ease;
        double t, expected;
    } rows[] = {
        {Ease::QuadOut, 0, 0},          {Ease::QuadOut, 0.5, 0.75}, {Ease::QuadOut, 1, 1},
        {Ease::QuadIn, 0.5, 0.25},      {Ease::Linear, 0.3, 0.3},   {Ease::QuadInOut, 0.25, 0.125},
        {Ease::QuadInOut, 0.75, 0.875}, {Ease::QuadOut, 2, 1},
    };
    for (auto& r : rows) EXPECT_NEAR(easeValue(r.ease, r.t), r.expected, 1e-9) << r.t;
}

class TweenTest : public ::testing::Test {
protected:
    Stage stage;
    // This initialiser uses the stage, so the stage must be declared above it.
    Clip* clip = stage.root().add(std::make_unique<Clip>("c"));
};

TEST_F(TweenTest, QuadOutByDefaultAndEndsExactly) {
    int done = 0;
    Tweens::to(clip, 1000, {.x = 100.f, .onComplete = [&] { ++done; }});
    stage.advance(500);
    // Half the time gives 0.75 of the way on the default curve; a linear tween would be at 50.
    EXPECT_NEAR(clip->x(), 75, 0.01);
    EXPECT_EQ(done, 0);
    stage.advance(500);
    EXPECT_FLOAT_EQ(clip->x(), 100);
    EXPECT_EQ(done, 1);
    stage.advance(1000);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, XAndYTogether) {
    Tweens::to(clip, 200, {.x = 40.f, .y = -20.f, .ease = Ease::Linear});
    stage.advance(100);
    EXPECT_NEAR(clip->x(), 20, 0.01);
    EXPECT_NEAR(clip->y(), -10, 0.01);
    stage.advance(100);
    EXPECT_FLOAT_EQ(clip->x(), 40);
    EXPECT_FLOAT_EQ(clip->y(), -20);
}

TEST_F(TweenTest, ANewTweenReplacesTheOldOneWhoseCompletionNeverRuns) {
    std::vector<std::string> done;
    Tweens::to(clip, 500, {.alpha = 0.f, .onComplete = [&] { done.push_back("first"); }});
    stage.advance(250);
    Tweens::to(clip, 500, {.alpha = 1.f, .onComplete = [&] { done.push_back("second"); }});
    stage.advance(2000);
    EXPECT_EQ(done, std::vector<std::string>{"second"});
    EXPECT_FLOAT_EQ(clip->alpha(), 1);
}

// The second tween takes x from the first, which keeps y and therefore still completes. That makes
// two completions, unlike the test above, where nothing was left to the first.
TEST_F(TweenTest, ReplacingOneOfTwoPropertiesKeepsTheOther) {
    std::vector<std::string> done;
    Tweens::to(clip, 400, {.x = 100.f, .y = 100.f, .onComplete = [&] { done.push_back("xy"); }});
    Tweens::to(clip, 400, {.x = -100.f, .onComplete = [&] { done.push_back("x"); }});
    stage.advance(400);
    EXPECT_FLOAT_EQ(clip->x(), -100);
    EXPECT_FLOAT_EQ(clip->y(), 100);
    EXPECT_EQ(done.size(), 2u);
}

TEST_F(TweenTest, AZeroDurationTweenEndsAtTheNextStep) {
    bool done = false;
    Tweens::to(clip, 0, {.x = 7.f, .onComplete = [&] { done = true; }});
    // Advancing by nothing still makes a step, and that step is enough to set the value and call
    // back.
    stage.advance(0);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(clip->x(), 7);
}

TEST_F(TweenTest, ADestroyedClipTakesItsTweensWithIt) {
    Clip* doomed = stage.root().add(std::make_unique<Clip>("doomed"));
    bool done = false;
    Tweens::to(doomed, 100, {.x = 5.f, .onComplete = [&] { done = true; }});
    // The parent owns the clip, so `doomed` dangles from here on. A tween left running would write
    // through that pointer at its next step.
    stage.root().removeChild(doomed);  // destroyed here
    stage.advance(200);
    EXPECT_FALSE(done);
}
