// The local game-services provider behind the menu: signing in offline,
// unlocks that are kept, and the achievements screen over the menu.
#include <gtest/gtest.h>

#include "config/GameServicesSettings.h"
#include "model/AchievementsData.h"
#include "platform/LocalGameServices.h"
#include "support/ShellHarness.h"
#include "view/pages/AchievementsPage.h"
#include "view/pages/GamePage.h"
#include "view/pages/MenuPage.h"

using testsupport::ShellHarness;

namespace {

class AchievementsScreenTest : public ::testing::Test {
protected:
    // Leaves the game on the menu with the provider signed in. A failed ASSERT ends only this
    // helper and the calling test goes on, so later failures may come from the first one reported.
    void startAtMenuSignedIn(const std::string& language = "englishButton") {
        h.start();
        ASSERT_TRUE(h.tap("language/" + language));
        h.settle();
        ASSERT_TRUE(h.tap("menu/googleGamesButton"));
        h.wait(10);
        ASSERT_TRUE(local.isSignedIn());
    }
    void openScreen() {
        ASSERT_TRUE(h.tap("menu/googleGamesAchievementsButton"));
        h.settle();
        ASSERT_TRUE(h.game->achievementsPage->visible());
    }

    // The provider is declared above the harness that holds its address. Members are destroyed in
    // reverse order, so it outlives the harness.
    platform::LocalGameServices local{GameServicesSettings::achievementList()};
    ShellHarness h{&local};
};

TEST_F(AchievementsScreenTest, SigningInWorksOfflineAndSwitchesTheMenusButtons) {
    startAtMenuSignedIn();
    MenuPage* menu = h.game->menuPage;
    // The sign-in button gives way to the sign-out and achievements buttons, so a second sign-in
    // cannot be tapped from here.
    EXPECT_FALSE(menu->googleGamesButton->visible());
    EXPECT_TRUE(menu->googleGamesSignOutButton->visible());
    EXPECT_TRUE(menu->googleGamesAchievementsButton->visible());
    EXPECT_EQ(menu->debugText->text(), " - onSignedIn");
}

using GameServicesSettings::AchievementSetting;

struct ScreenLanguage {
    const char* button;  // on the language page
    // Points at a field of the settings record, not at a text. The same loop can read the English
    // or the Spanish name of each row through it.
    const char* AchievementSetting::*name;
    const char* title;
};
std::ostream& operator<<(std::ostream& os, const ScreenLanguage& c) { return os << c.button; }

class AchievementsScreenLanguageTest : public AchievementsScreenTest,
                                       public ::testing::WithParamInterface<ScreenLanguage> {};

TEST_P(AchievementsScreenLanguageTest, TheScreenListsTheTwentyFourWithTheirNamesAndWhichAreUnlocked) {
    startAtMenuSignedIn(GetParam().button);
    // The unlock takes the route the game uses, from the game page's signal to the provider, with
    // no direct call to the provider. It counts because the sign-in came first.
    h.game->gamePage->signalOnShouldUnlockAchievement.dispatch(AchievementsData::achievementSafeCracker);
    openScreen();
    AchievementsPage* screen = h.game->achievementsPage;
    // The screen is a layer over the menu and not a page of its own, so the current page does not
    // change.
    EXPECT_EQ(h.currentPage(), "menu");
    EXPECT_EQ(screen->title->currentFrame(), std::string(GetParam().button) == "spanishButton" ? 2 : 1);
    int unlocked = 0;
    for (int i = 1; i <= AchievementsPage::ROWS; ++i) {
        platform::Clip* row = screen->row(i);
        // Rows count from 1 and the settings from 0, so row 8 reads ACHIEVEMENTS[7].
        const auto& setting = GameServicesSettings::ACHIEVEMENTS[static_cast<std::size_t>(i - 1)];
        EXPECT_TRUE(row->visible());
        EXPECT_EQ(row->child("nameText")->text(), setting.*GetParam().name);
        const bool isSafeCracker = std::string(setting.id) == AchievementsData::achievementSafeCracker;
        EXPECT_EQ(row->currentFrame(),
                  isSafeCracker ? AchievementsPage::FRAME_UNLOCKED : AchievementsPage::FRAME_LOCKED);
        if (row->currentFrame() == AchievementsPage::FRAME_UNLOCKED) ++unlocked;
    }
    EXPECT_EQ(unlocked, 1);
    // The loop compares the screen with the same table the names come from. This literal title
    // also catches a wrong name in the table itself.
    EXPECT_EQ(screen->row(8)->child("nameText")->text(), GetParam().title) << "the safe cracker, by its own name";
}

INSTANTIATE_TEST_SUITE_P(Languages, AchievementsScreenLanguageTest,
                         ::testing::Values(ScreenLanguage{"englishButton", &AchievementSetting::name, "Safe Cracker"},
                                           ScreenLanguage{"spanishButton", &AchievementSetting::spanishName,
                                                          "Revientacajas"}),
                         [](const auto& info) { return std::string(info.param.button); });

TEST_F(AchievementsScreenTest, ATapOrTheBackKeyClosesTheScreenAndTheMenuIsThereAgain) {
    startAtMenuSignedIn();
    openScreen();
    // The screen lies over the menu's buttons.
    ASSERT_TRUE(h.tap("achievements"));
    h.settle();
    EXPECT_FALSE(h.game->achievementsPage->visible());
    EXPECT_EQ(h.currentPage(), "menu");
    EXPECT_EQ(h.browser.opened.size(), 0u);

    openScreen();
    h.backKey();
    h.settle();
    EXPECT_FALSE(h.game->achievementsPage->visible());
    // The back key is used up by closing the screen and does not also ask the game to exit.
    EXPECT_FALSE(h.stage->lifecycle().exitRequested());
    ASSERT_TRUE(h.tap("menu/creditsButton"));
    h.settle();
    EXPECT_EQ(h.currentPage(), "credits");
}

TEST_F(AchievementsScreenTest, TheSignedInStateAndTheUnlocksAreKeptForTheNextRun) {
    startAtMenuSignedIn();
    h.game->gamePage->signalOnShouldUnlockAchievement.dispatch(AchievementsData::achievementBardling);
    h.restart();
    EXPECT_FALSE(h.game->menuPage->googleGamesButton->visible());
    // A second provider, made from nothing but the achievement list, can know the sign-in and the
    // unlock only from what was stored.
    platform::LocalGameServices again(GameServicesSettings::achievementList());
    EXPECT_TRUE(again.isSignedIn());
    EXPECT_TRUE(again.isUnlocked(AchievementsData::achievementBardling));

    // The restarted game begins at the language page again, so the menu has to be reached once
    // more.
    ASSERT_TRUE(h.tap("language/englishButton"));
    h.settle();
    ASSERT_TRUE(h.tap("menu/googleGamesSignOutButton"));
    h.wait(10);
    EXPECT_FALSE(local.isSignedIn());
    EXPECT_TRUE(h.game->menuPage->googleGamesButton->visible());
    // An unlock that arrives while signed out is dropped, although the game page still sends it.
    h.game->gamePage->signalOnShouldUnlockAchievement.dispatch(AchievementsData::achievementBusboy);
    EXPECT_FALSE(local.isUnlocked(AchievementsData::achievementBusboy));
}

}  // namespace
