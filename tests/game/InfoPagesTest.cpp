// The settings, confirmation, instructions, credits and final pages: their
// buttons, their way back, their language frames and their links.
#include <gtest/gtest.h>

#include "support/ShellHarness.h"
#include "ui/ShareLinks.h"
#include "view/pages/ConfigPage.h"
#include "view/pages/ConfirmPage.h"
#include "view/pages/CreditsPage.h"
#include "view/pages/FinalPage.h"
#include "view/pages/InstructionsPage.h"

using testsupport::ShellHarness;

namespace {

// Starts a whole shell for a test and collects what the settings page signals in one list, so a
// test can check both the values and the order they came in. A language arrives as "lang" and its
// number, a hand as its plain name.
class InfoPagesTest : public ::testing::Test {
protected:
    InfoPagesTest() {
        h.start();
        config = h.game->configPage;
        config->signalOnLanguageChanged.add([this](unsigned i) { sent.push_back("lang" + std::to_string(i)); });
        config->signalOnHandDexterityChanged.add([this](const std::string& hand) { sent.push_back(hand); });
    }
    // Swaps to the page through the page manager, not through a tap, and waits out the change. The
    // assertion returns from this helper alone, so the calling test goes on even when the page did
    // not come up.
    void show(const std::string& page, const PageParams& extra = {}) {
        h.game->pageManager()->pageSwap(page, extra);
        h.settle();
        ASSERT_EQ(h.currentPage(), page);
    }

    ShellHarness h;
    ConfigPage* config;
    std::vector<std::string> sent;
};

TEST_F(InfoPagesTest, TheSettingsGoBackOnlyToTheMenuOrTheGameAndShowQuitOnlyForTheGame) {
    // The parameters the settings page is opened with, the page it must go back to, and whether
    // the quit button shows. No parameter and "credits" both end at "menu".
    struct Case {
        PageParams extra;
        std::string back;
        bool quit;
    };
    for (const Case& c : {Case{{"menu"}, "menu", false}, Case{{}, "menu", false}, Case{{"credits"}, "menu", false},
                          Case{{"game"}, "game", true}}) {
        show("config", c.extra);
        EXPECT_EQ(config->pageToGoBackTo(), c.back);
        EXPECT_EQ(config->quitGameButton->visible(), c.quit);
        // Where the button is hidden this is false whatever its enabled state, so the enabled
        // state counts in the "game" case alone.
        EXPECT_EQ(config->quitGameButton->visible() && config->quitGameButton->enabled(), c.quit);
        h.backKey();
        h.settle();
        EXPECT_EQ(h.currentPage(), c.back);
        EXPECT_TRUE(h.stage->errors().empty());
    }
}

TEST_F(InfoPagesTest, LanguageTapsAreSentEachTimeAndTurnThePageAtOnce) {
    show("config", {"menu"});
    // Both labels are read as one string, so a tap that marked the new language without clearing
    // the old one would show.
    auto marked = [this] {
        return config->languageEnglishButton->currentLabel() + " " + config->languageSpanishButton->currentLabel();
    };
    EXPECT_EQ(marked(), "unselected unselected") << "no language chosen yet";
    ASSERT_TRUE(h.tap("config/languageSpanishButton"));
    EXPECT_EQ(marked(), "unselected selected");
    EXPECT_EQ(config->title->currentFrame(), 2);
    EXPECT_EQ(config->languageTitle->currentFrame(), 2);
    EXPECT_EQ(config->quitGameButton->currentFrame(), 2);
    // The hand toggle carries the language in its label, here "on_es", while the titles and the
    // quit button turn to frame 2.
    EXPECT_EQ(config->handDexterityButton->currentLabel(), "on_es");
    ASSERT_TRUE(h.tap("config/languageEnglishButton"));
    EXPECT_EQ(marked(), "selected unselected");
    // The second tap on English changes no label but is still sent, which is why the list below
    // ends in "lang1" twice.
    ASSERT_TRUE(h.tap("config/languageEnglishButton"));
    EXPECT_EQ(marked(), "selected unselected");
    EXPECT_EQ(sent, (std::vector<std::string>{"lang2", "lang1", "lang1"}));
    // The language page's own buttons mark nothing.
    for (const char* b : {"language/englishButton", "language/spanishButton"})
        EXPECT_EQ(h.clip(b).currentLabel(), "unselected") << b;
    EXPECT_EQ(h.currentPage(), "config");
    EXPECT_TRUE(config->languageEnglishButton->enabled());
}

TEST_F(InfoPagesTest, TheHandToggleSendsLeftThenRightAndIsRecordedWithoutASave) {
    show("config", {"menu"});
    ASSERT_TRUE(h.tap("config/handDexterityButton"));
    EXPECT_EQ(h.game->gameConfig().handDexterityId(), "left");
    ASSERT_TRUE(h.tap("config/handDexterityButton"));
    EXPECT_EQ(sent, (std::vector<std::string>{"left", "right"}));
    EXPECT_EQ(h.game->gameConfig().handDexterityId(), "right");
    EXPECT_FALSE(h.logged("== Saving Game == "));
    // Outside the page's enable and disable: it answers while the page fades out.
    ASSERT_TRUE(h.tap("config/backButton"));
    // There is no settle after the back tap, so this tap falls within the fade. Waiting first
    // would put the menu on screen and test something else.
    ASSERT_TRUE(h.tap("config/handDexterityButton"));
    EXPECT_EQ(sent.back(), "left");
}

TEST_F(InfoPagesTest, ConfirmationNoGoesToTheMenuAndDisablesBothButtons) {
    int confirmed = 0;
    h.game->confirmPage->signalOnConfirmed.add([&confirmed] { ++confirmed; });
    show("confirm");
    ASSERT_TRUE(h.tap("confirm/noButton"));
    EXPECT_FALSE(h.game->confirmPage->yesButton->enabled());
    // The tap is refused because the answer "no" has already disabled both buttons, so a late
    // "yes" during the fade cannot confirm. The count checked at the end proves that no signal
    // went out.
    EXPECT_FALSE(h.tap("confirm/yesButton"));
    h.settle();
    EXPECT_EQ(h.currentPage(), "menu");
    EXPECT_EQ(confirmed, 0);
}

TEST_F(InfoPagesTest, LanguageBroadcastsTurnEveryTitleAndText) {
    h.game->pageManager()->changeLanguage(2);
    // None of these pages is opened first: the broadcast has to reach pages that are not showing.
    // The cast gives the list one element type, since the button's pointer type differs from the
    // others.
    for (platform::Clip* c :
         {h.game->confirmPage->title, h.game->confirmPage->confirmText,
          static_cast<platform::Clip*>(h.game->confirmPage->yesButton), h.game->instructionsPage->title,
          h.game->instructionsPage->creditsText, h.game->creditsPage->title, h.game->creditsPage->creditsText,
          h.game->finalPage->title, h.game->finalPage->finalText})
        EXPECT_EQ(c->currentFrame(), 2) << c->path();
}

TEST_F(InfoPagesTest, TheCreditsLinksOpenAndOnlyTheOtherGamesAnswersWhileThePageFadesOut) {
    show("credits");
    ASSERT_TRUE(h.tap("credits/twitterButton"));
    ASSERT_TRUE(h.tap("credits/facebookButton"));
    ASSERT_TRUE(h.tap("credits/tumbledrakeButton"));
    EXPECT_EQ(h.browser.opened, (std::vector<std::string>{ShareLinks::twitterFollow(), ShareLinks::makerFacebookPage(),
                                                          ShareLinks::tumbledrakePage()}));
    EXPECT_EQ(h.currentPage(), "credits");
    // Emptied so that the comparison after the back tap holds just the links opened during the
    // fade.
    h.browser.opened.clear();
    ASSERT_TRUE(h.tap("credits/backButton"));
    EXPECT_FALSE(h.tap("credits/twitterButton"));
    EXPECT_FALSE(h.tap("credits/facebookButton"));
    ASSERT_TRUE(h.tap("credits/tumbledrakeButton"));
    EXPECT_EQ(h.browser.opened, std::vector<std::string>{ShareLinks::tumbledrakePage()});
    h.settle();
    EXPECT_EQ(h.currentPage(), "menu");
}

TEST_F(InfoPagesTest, TheInstructionsGoBackToTheMenu) {
    show("instructions");
    ASSERT_TRUE(h.tap("instructions/backButton"));
    h.settle();
    EXPECT_EQ(h.currentPage(), "menu");
}

TEST_F(InfoPagesTest, TheFinalPagesBirdFlapsInPlaceAndTakesNoTaps) {
    show("final");
    FinalPage* page = h.game->finalPage;
    platform::Clip* bird = page->bird->clip();
    const float x = bird->x(), y = bird->y();
    const int frame = bird->currentFrame();
    // Three frames at 30 a second, 100 ms: enough for the picture to move on while the position
    // must stay as it was read above.
    h.wait(1000.0 / 30 * 3);
    EXPECT_EQ(bird->x(), x);
    EXPECT_EQ(bird->y(), y);
    EXPECT_NE(bird->currentFrame(), frame);
    platform::Point p;
    EXPECT_FALSE(h.stage->findTapPoint(bird, p));
    // The tap is made at the bird's place even though no point there belongs to it. What matters
    // is that it raises no error.
    h.tapOver("final/bird");
    EXPECT_TRUE(h.stage->errors().empty());

    ASSERT_TRUE(h.tap("final/twitterButton"));
    ASSERT_TRUE(h.tap("final/facebookButton"));
    EXPECT_EQ(h.browser.opened,
              (std::vector<std::string>{ShareLinks::twitterFollow(), ShareLinks::makerFacebookPage()}));
    ASSERT_TRUE(h.tap("final/backButton"));
    h.settle();
    EXPECT_EQ(h.currentPage(), "menu");
}

}  // namespace
