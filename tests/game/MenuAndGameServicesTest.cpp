// The menu page and the game services behind it: the buttons' looks in every
// state, sign-in events early and late, unlocks only when signed in, the
// share links, and the diagnostic line nobody sees.
#include <gtest/gtest.h>

#include "model/AchievementsData.h"
#include "support/ShellHarness.h"
#include "ui/ShareLinks.h"
#include "view/pages/GamePage.h"
#include "view/pages/MenuPage.h"

using testsupport::ShellHarness;

namespace {

class MenuAndGameServicesTest : public ::testing::Test {
protected:
    // Returns void because the ASSERT macros leave the function with a plain return. Anything that
    // has to be in place at start-up, such as the recording's flags, must be set before this is
    // called.
    void startAtMenu() {
        h.start();
        ASSERT_TRUE(h.tap("language/englishButton"));
        h.settle();
        ASSERT_EQ(h.currentPage(), "menu");
        menu = h.game->menuPage;
    }
    // Shown and taking taps, hidden and not: what the player can use.
    static bool usable(BaseTapButton* b) { return b->visible() && b->enabled(); }

    ShellHarness h;
    // Null until a test has brought the game far enough for the menu to exist. The page belongs to
    // the game, and this is just a shortcut to it.
    MenuPage* menu = nullptr;
};

// The first two fields are what the extension reports, the last two which buttons must then be
// usable.
struct ServicesCase {
    bool supported, signedIn;
    bool signIn, signOut;  // sign-out goes with achievements
};

class ServicesButtonsTest : public MenuAndGameServicesTest, public ::testing::WithParamInterface<ServicesCase> {};

TEST_P(ServicesButtonsTest, AtStartUpTheButtonsFollowTheExtension) {
    const ServicesCase& c = GetParam();
    // Set before the start, because the buttons are expected to be right as soon as the menu is
    // reached, without any event.
    h.recording.supported = c.supported;
    h.recording.signedIn = c.signedIn;
    startAtMenu();
    EXPECT_EQ(usable(menu->googleGamesButton), c.signIn);
    // Not usable could also mean shown but disabled. This asks for more: a button that does not
    // apply must be hidden.
    EXPECT_EQ(menu->googleGamesButton->visible(), c.signIn);
    EXPECT_EQ(usable(menu->googleGamesSignOutButton), c.signOut);
    EXPECT_EQ(usable(menu->googleGamesAchievementsButton), c.signOut);
    EXPECT_EQ(menu->googleGamesAchievementsButton->visible(), c.signOut);
    EXPECT_EQ(h.recording.called("create"), c.supported);
}

// Without the extension none of the three buttons shows, when signed out just the sign-in button
// does, and when signed in the other two do.
INSTANTIATE_TEST_SUITE_P(States, ServicesButtonsTest,
                         ::testing::Values(ServicesCase{false, false, false, false},
                                           ServicesCase{true, false, true, false},
                                           ServicesCase{true, true, false, true}));

TEST_F(MenuAndGameServicesTest, SignInEventsSwitchTheButtonsAndAreTracked) {
    startAtMenu();
    ASSERT_TRUE(h.tap("menu/googleGamesButton"));
    // The tap merely sends the request. The answer comes as a separate event, which the test fires
    // itself, and the buttons are checked after that.
    EXPECT_EQ(h.recording.count("signIn"), 1);
    h.recording.fireSignedIn();
    EXPECT_TRUE(h.logged("player signed in – ready to use google games services!"));
    EXPECT_FALSE(menu->googleGamesButton->visible());
    EXPECT_TRUE(usable(menu->googleGamesSignOutButton));
    EXPECT_TRUE(usable(menu->googleGamesAchievementsButton));

    ASSERT_TRUE(h.tap("menu/googleGamesAchievementsButton"));
    EXPECT_EQ(h.recording.count("showAchievements"), 1);
    ASSERT_TRUE(h.tap("menu/googleGamesSignOutButton"));
    EXPECT_EQ(h.recording.count("signOut"), 1);
    h.recording.fireSignedOut();
    EXPECT_TRUE(h.logged("player signed out."));
    EXPECT_TRUE(usable(menu->googleGamesButton));
    EXPECT_FALSE(menu->googleGamesSignOutButton->visible());
    EXPECT_FALSE(menu->googleGamesAchievementsButton->visible());

    h.recording.fireSignInFailed();
    EXPECT_TRUE(h.logged("something went wrong signing in."));
    // A failed sign-in must leave the button usable so that the player can try again.
    EXPECT_TRUE(usable(menu->googleGamesButton));
    // Each event adds its name behind the earlier ones, so the text also shows the order in which
    // they arrived.
    EXPECT_EQ(menu->debugText->text(), " - onSignedIn - onSignedOut - onSignInFailed");
    // Diagnostics never show to the player.
    EXPECT_FALSE(menu->debugText->visible());
}

TEST_F(MenuAndGameServicesTest, EventsBeforeTheMenuExistsChangeNothingAndTheLoadSetsTheButtons) {
    // Started without waiting for the pages to be built, so the event below arrives while there is
    // no menu to show it on.
    h.start(false);
    h.recording.fireSignedIn();
    EXPECT_TRUE(h.stage->errors().empty());
    h.runUntilBuilt();
    menu = h.game->menuPage;
    // The empty text shows that the early event was not replayed. The buttons are right all the
    // same, because they are set from the signed-in state when the menu loads.
    EXPECT_EQ(menu->debugText->text(), "");
    EXPECT_FALSE(menu->googleGamesButton->visible());
    EXPECT_TRUE(usable(menu->googleGamesSignOutButton));
}

TEST_F(MenuAndGameServicesTest, WithoutTheExtensionItsRequestsAreIgnored) {
    h.recording.supported = false;
    startAtMenu();
    // Sent straight from the signals, since without the extension the buttons are hidden and
    // cannot be tapped.
    menu->signalOnGoogleGamesSignIn.dispatch();
    menu->signalOnGoogleGamesSignOut.dispatch();
    menu->signalOnGoogleGamesAchievementsClicked.dispatch();
    h.game->gamePage->signalOnShouldUnlockAchievement.dispatch(AchievementsData::achievementBardling);
    EXPECT_EQ(h.recording.requests(), std::vector<std::string>{});
}

TEST_F(MenuAndGameServicesTest, UnlocksReachTheServiceOnlyWhileSignedInEveryTimeTheyAreAsked) {
    startAtMenu();
    auto ask = [this] {
        h.game->gamePage->signalOnShouldUnlockAchievement.dispatch(AchievementsData::achievementBusboy);
    };
    ask();
    menu->signalOnGoogleGamesAchievementsClicked.dispatch();  // signed out: no screen either
    EXPECT_EQ(h.recording.count("unlock:" + AchievementsData::achievementBusboy), 0);
    EXPECT_EQ(h.recording.count("showAchievements"), 0);
    // The request is logged even when signed out. It therefore did arrive, and the zero counts
    // above mean that it was held back from the service.
    EXPECT_TRUE(h.logged("unlock achievement " + AchievementsData::achievementBusboy));
    h.recording.fireSignedIn();
    EXPECT_EQ(h.recording.count("unlock:" + AchievementsData::achievementBusboy), 0);  // not retried
    ask();
    ask();
    // Two and not one: repeated requests are passed on without checking for duplicates. It is not
    // three either, as the request made before the sign-in stays lost.
    EXPECT_EQ(h.recording.count("unlock:" + AchievementsData::achievementBusboy), 2);
}

TEST_F(MenuAndGameServicesTest, TheShareButtonsOpenTheirLinks) {
    startAtMenu();
    ASSERT_TRUE(h.tap("menu/facebookButton"));
    ASSERT_TRUE(h.tap("menu/twitterButton"));
    EXPECT_EQ(h.browser.opened, (std::vector<std::string>{ShareLinks::facebookShare(), ShareLinks::twitterPost()}));
    EXPECT_EQ(h.currentPage(), "menu");
}

TEST_F(MenuAndGameServicesTest, TheMenuAllowsIdleOnlyOnceFadedInAndKeepsSomeButtonsLiveWhileFadingOut) {
    h.start();
    // Switched off by hand, so that finding it on later must be the menu's doing.
    h.stage->lifecycle().setIdleAllowed(false);
    ASSERT_TRUE(h.tap("language/englishButton"));
    // Brackets the end of the fade-in: still not allowed after 900, allowed by 1000.
    h.wait(900);
    EXPECT_FALSE(h.stage->lifecycle().idleAllowed());
    h.wait(100);
    EXPECT_TRUE(h.stage->lifecycle().idleAllowed());

    menu = h.game->menuPage;
    // This tap starts the fade-out. No time passes before the next checks, so they see the menu
    // while it is leaving.
    ASSERT_TRUE(h.tap("menu/creditsButton"));
    EXPECT_FALSE(menu->startButton->enabled());
    EXPECT_FALSE(h.tap("menu/configButton"));
    ASSERT_TRUE(h.tap("menu/googleGamesButton"));  // outside the page's own enable and disable
    EXPECT_EQ(h.recording.count("signIn"), 1);
    h.settle();
    EXPECT_EQ(h.currentPage(), "credits");
}

TEST_F(MenuAndGameServicesTest, TheMenusLanguageTurnsItsTextButtonsOnly) {
    startAtMenu();
    h.game->pageManager()->changeLanguage(2);
    // The cast gives the braced list a single element type, which the loop needs because
    // resumeGameButton has a type of its own.
    for (BaseTextButton* b :
         {menu->startButton, static_cast<BaseTextButton*>(menu->resumeGameButton), menu->configButton,
          menu->instructionsButton, menu->creditsButton, menu->googleGamesButton, menu->googleGamesSignOutButton,
          menu->googleGamesAchievementsButton})
        EXPECT_EQ(b->currentFrame(), 2) << b->name();
    // This button has no text to translate, so it stays on frame 1 while the others go to the
    // frame with the language's number.
    EXPECT_EQ(menu->facebookButton->currentFrame(), 1);
}

}  // namespace
