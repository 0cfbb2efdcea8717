// The intro and outro picture stories: their frames in both languages, a
// language change mid-story, skip and continue, and the outro's bedroom.
#include <gtest/gtest.h>

#include "support/ShellHarness.h"
#include "support/TestArt.h"
#include "view/pages/GamePage.h"
#include "view/pages/IntroPage.h"
#include "view/pages/OutroPage.h"

using testsupport::ShellHarness;

namespace {

// Each test gets a new fixture, and with it a new harness, so page, language, frame and finish
// count never carry over from one test to the next.
class StoryPagesTest : public ::testing::Test {
protected:
    StoryPagesTest() {
        h.start();
        intro = h.game->introPage;
        outro = h.game->outroPage;
        intro->signalOnAnimationFinished.add([this] { ++introFinished; });
    }
    // h stands first because the two page pointers are taken from its game, which is there to ask
    // only after start() has run.
    ShellHarness h;
    IntroPage* intro;
    OutroPage* outro;
    int introFinished = 0;
};

TEST_F(StoryPagesTest, ContinueStepsThroughEachLanguagesBlockAndReportsTheEndAfterTheLast) {
    struct Case {
        unsigned language;
        BaseSkippableAnimation* story;
        int first, last;
    };
    // The second block starts where the first ends: the intro has 8 frames to a language, so
    // language 2 runs from 1 + 8 = 9 to 16; the outro has 11, so it runs from 1 + 11 = 12 to 22.
    for (const Case& c : {Case{1, intro, 1, 8}, Case{2, intro, 9, 16}, Case{1, outro, 1, 11}, Case{2, outro, 12, 22}}) {
        int finished = 0;
        // The listener holds a reference to this pass's own counter. It has to be removed at the
        // end of the pass, since the next case may play the same story and would then count into a
        // variable that is gone.
        auto key = c.story->signalOnAnimationFinished.add([&finished] { ++finished; });
        h.game->pageManager()->changeLanguage(c.language);
        // The cases share the pages. Without the reset the second intro case would begin on the
        // step where the first one stopped, the last of its block, and not on frame 9.
        c.story->reset();
        EXPECT_EQ(c.story->currentFrame(), c.first);
        for (int f = c.first + 1; f <= c.last; ++f) {
            c.story->goToNextFrame();
            EXPECT_EQ(c.story->currentFrame(), f);
        }
        EXPECT_EQ(finished, 0);
        // A step past the last frame is what reports the end: the signal goes once, and the story
        // stays on its last frame without running into the next language's block.
        c.story->goToNextFrame();
        EXPECT_EQ(finished, 1) << c.story->pageId() << " " << c.language;
        EXPECT_EQ(c.story->currentFrame(), c.last);
        c.story->signalOnAnimationFinished.remove(key);
    }
}

TEST_F(StoryPagesTest, BeforeAnyLanguageTheEnglishBlockShowsAndALanguageChangeKeepsTheStep) {
    EXPECT_EQ(outro->currentFrame(), 1);
    outro->goToNextFrame();
    outro->goToNextFrame();
    h.game->pageManager()->changeLanguage(2);
    // Two steps from frame 1 lead to frame 3, and the same step in the second block of 11 is 3 +
    // 11 = 14.
    EXPECT_EQ(outro->currentFrame(), 14);
    EXPECT_EQ(outro->skipButton->currentFrame(), 2);
    EXPECT_EQ(outro->continueButton->currentFrame(), 2);
    // Only two blocks exist, whatever index comes.
    outro->changeLanguage(0);
    // Index 0 falls to the first block and 7 to the second, both still on the third step, hence 3
    // and then 14.
    EXPECT_EQ(outro->currentFrame(), 3);
    outro->changeLanguage(7);
    EXPECT_EQ(outro->currentFrame(), 14);
}

TEST_F(StoryPagesTest, SkipEndsTheStoryAtOnceAndOnlyWhileThePageIsNotFadingOut) {
    h.game->pageManager()->pageSwap("intro");
    h.settle();
    ASSERT_TRUE(h.tap("intro/skipButton"));
    EXPECT_EQ(introFinished, 1);
    // Skip reports the end without walking through the remaining frames, so the story is still on
    // its first step.
    EXPECT_EQ(intro->currentBaseFrame(), 1u);
    h.wait(200);  // fading out towards the game page
    // During the fade a second skip finds nothing to tap, so the end isn't reported twice.
    // Continue still answers and moves the story on to step 2.
    EXPECT_FALSE(h.tap("intro/skipButton"));
    EXPECT_EQ(introFinished, 1);
    ASSERT_TRUE(h.tap("intro/continueButton"));
    EXPECT_EQ(intro->currentBaseFrame(), 2u);
}

// The texts a symbol shows on some of its frames, in a language.
std::string textsOf(const std::string& symbol, int firstFrame, int lastFrame, int language) {
    std::string out;
    const platform::Symbol& s = testsupport::art().symbol(symbol);
    // Frames count from 1 and the vector from 0, hence f - 1. A frame the symbol lacks makes at()
    // throw, so a wrong range fails the test.
    for (int f = firstFrame; f <= lastFrame; ++f)
        for (const platform::Shape& shape : s.frames.at(static_cast<std::size_t>(f - 1)).shapes)
            if (shape.kind == platform::ShapeKind::Text) out += shape.text.in(language) + "\n";
    return out;
}

TEST_F(StoryPagesTest, TheOpeningNoteTellsOfThePhoneAsTheIntroShowsIt) {
    // The intro draws the phone with an empty battery; the note read right
    // after it must not say the phone is gone.
    struct Case {
        int language;
        const char* phone;
    };
    const unsigned n = IntroPage::FRAMES_PER_LANGUAGE;
    for (const Case& c : {Case{1, "phone is dead"}, Case{2, "celular no tiene batería"}}) {
        SCOPED_TRACE(c.phone);
        // With 8 frames to a language, language 2 starts at 1 + 1 * 8 = 9 and ends at 9 + 8 - 1 =
        // 16.
        const int first = 1 + static_cast<int>((c.language - 1) * n);
        EXPECT_NE(textsOf(IntroPage::SYMBOL, first, first + static_cast<int>(n) - 1, c.language).find(c.phone),
                  std::string::npos);
        // The note has one frame for each language, so the language number serves as first frame,
        // last frame and text index alike.
        EXPECT_NE(textsOf("Overlay_IntroText_MainText", c.language, c.language, c.language).find(c.phone),
                  std::string::npos);
    }
}

TEST_F(StoryPagesTest, TheOutrosBedroomShowsTheGamesPiranhaAndPumpOverAnOpenTrunk) {
    // This bedroom belongs to the outro and is a different object from the game page's
    // roomBedroom1.
    Room_Bedroom1& back = *outro->bedroomBack;
    EXPECT_TRUE(back.clip()->visible());
    EXPECT_FALSE(back.itemSidePadlockDebris->hidden());
    EXPECT_TRUE(back.itemSidePadlockDebris->visible());
    EXPECT_FALSE(back.itemSidePadlock->visible());
    EXPECT_EQ(back.itemSideChest->clip()->currentLabel(), "opened");
    EXPECT_FALSE(back.itemClosetKey->visible());

    struct Case {
        const char* piranha;
        const char* pump;
    };
    for (const Case& c : {Case{"deadpiranha", "pegged"}, Case{"alive", "animationLoop"}}) {
        // The states are set on the game page's bedroom but read from the outro's, so they pass
        // only if the swap has carried them across. The second case overwrites both, so what the
        // first left behind can't satisfy it.
        h.game->gamePage->roomBedroom1->itemPiranha->status(c.piranha);
        h.game->gamePage->roomBedroom1->itemRespirator->status(c.pump);
        h.game->gamePage->signalOnShouldSwapToPage.dispatch("outro", {});
        h.settle();
        EXPECT_EQ(back.itemPiranha->status(), c.piranha);
        EXPECT_EQ(back.itemPiranha->clip()->currentLabel(), c.piranha);
        EXPECT_EQ(back.itemRespirator->clip()->currentLabel(), c.pump);
        // The piranha's loop keeps to its own frames.
        h.wait(2000);
        EXPECT_EQ(back.itemPiranha->clip()->currentLabel(), c.piranha);
    }
}

TEST_F(StoryPagesTest, TheOutrosBedroomTakesNoTaps) {
    h.game->pageManager()->pageSwap("outro");
    h.settle();
    Room_Bedroom1& back = *outro->bedroomBack;
    platform::Point p;
    for (platform::Clip* c : {back.itemPiranha->clip(), back.itemRespirator->clip(), back.itemSideChest->clip(),
                              back.moverBedroom2->clip()})
        EXPECT_FALSE(h.stage->findTapPoint(c, p)) << c->name();
    // A tap is sent to the spot all the same: it must raise no error and leave the outro on
    // screen.
    h.tapOver("outro/bedroomBack/itemPiranha");
    EXPECT_TRUE(h.stage->errors().empty());
    EXPECT_EQ(h.currentPage(), "outro");
}

}  // namespace
