// The game's start: the preloader and the logo, the pages built and
// registered in their orders, the first page chosen from the store, and
// what a restart finds there.
#include <gtest/gtest.h>

#include "control/RoomsManager.h"
#include "framework/preloader/Pallmoth.h"
#include "framework/preloader/PreloaderMovie.h"
#include "model/PagesData.h"
#include "platform/LocalStore.h"
#include "support/GoldenRecord.h"
#include "support/ShellHarness.h"
#include "view/BaseRoom.h"
#include "view/pages/ConfigPage.h"
#include "view/pages/GamePage.h"
#include "view/pages/LanguageSelectionPage.h"
#include "view/pages/MenuPage.h"

using testsupport::ShellHarness;

namespace {

class StartUpTest : public ::testing::Test {
protected:
    ShellHarness h;
};

TEST_F(StartUpTest, ThePreloaderPlaysTheLogoThenFadesAndTheLanguagePageComesFirst) {
    // With false the harness returns while the preloader is still there. The tests that call
    // start() without it find the first page already open.
    h.start(false);
    PreloaderMovie* preloader = h.game->preloaderMovie();
    ASSERT_NE(preloader, nullptr);
    EXPECT_EQ(h.game->currentFrame(), 1);
    EXPECT_FALSE(h.game->displayBuilt());
    // Everything loaded: the logo plays at once to its last frame.
    h.wait(100);
    EXPECT_EQ(preloader->percentLoaded(), 100u);
    EXPECT_TRUE(preloader->logo()->isPlaying());
    const int logoFrames = preloader->logo()->totalFrames();
    // A clip of n frames needs n - 1 steps to reach its last one: 61 frames at 30 a second take
    // 2000 ms, and the extra millisecond gets past the boundary. The wait must also end before the
    // fade is over, since the preloader is looked at once more.
    h.wait(1000.0 * (logoFrames - 1) / 30 + 1);
    ASSERT_EQ(h.game->preloaderMovie(), preloader) << "the preloader went before its logo ended";
    EXPECT_LT(preloader->alpha(), 1);  // fading for 0.2 s
    // As long as the whole fade, part of which has already run, so the preloader must be gone
    // afterwards and the main frame reached.
    h.wait(200);
    EXPECT_EQ(h.game->preloaderMovie(), nullptr);
    EXPECT_EQ(h.game->findChild("preloader"), nullptr);
    EXPECT_EQ(h.game->currentLabel(), "main");
    ASSERT_TRUE(h.game->displayBuilt());
    EXPECT_EQ(h.currentPage(), PagesData::PAGEID_LANGUAGESELECTION);
    EXPECT_TRUE(h.game->languageSelectionPage->visible());
    EXPECT_FALSE(h.game->menuPage->visible());
}

TEST_F(StartUpTest, PagesAreStackedInCreationOrderAndRegisteredInTheRoadsOrder) {
    h.start();
    // Overlay pages are filtered out of this list; "achievements" is expected only among the
    // registered pages below. The two orders differ on purpose: "game" comes first among the
    // children but fifth in the registration.
    std::vector<std::string> stacked;
    for (const auto& c : h.game->children())
        if (auto* p = dynamic_cast<BasePage*>(c.get()); p && !p->isOverlay()) stacked.push_back(p->pageId());
    EXPECT_EQ(stacked, (std::vector<std::string>{"game", "language", "menu", "confirm", "config", "intro", "outro",
                                                 "instructions", "credits", "final"}));
    std::vector<std::string> registered;
    for (BasePage* p : h.game->pageManager()->pages()) registered.push_back(p->pageId());
    EXPECT_EQ(registered, (std::vector<std::string>{"language", "menu", "confirm", "intro", "game", "outro",
                                                    "instructions", "config", "credits", "final", "achievements"}));
}

TEST_F(StartUpTest, TheAppRunsInTheBackgroundAndDrawsLowWhileDeactivated) {
    h.start();
    platform::Lifecycle& life = h.stage->lifecycle();
    EXPECT_TRUE(life.runsInBackground());
    // The play time belongs to the game page, so that page is opened and settled before the timer
    // is read.
    h.game->pageManager()->pageSwap("game");
    h.settle();
    TimerManager& timer = h.game->gamePage->timerManager;
    const auto before = timer.getCurrentTimeInSeconds();
    life.signalOnDeactivate.dispatch();
    EXPECT_EQ(life.renderQuality(), platform::RenderQuality::Low);
    // The play time goes on counting in the background.
    h.wait(3000);
    // 3000 ms must add exactly 3 seconds; a timer that stopped on deactivation would still show
    // the earlier value.
    EXPECT_EQ(timer.getCurrentTimeInSeconds(), before + 3);
    life.signalOnActivate.dispatch();
    EXPECT_EQ(life.renderQuality(), platform::RenderQuality::Best);
}

TEST_F(StartUpTest, ALanguageChosenOnAFirstRunIsNotKeptWithoutASaveOnTheGamePage) {
    h.start();
    ASSERT_TRUE(h.tap("language/spanishButton"));
    h.settle();
    EXPECT_EQ(h.currentPage(), "menu");
    EXPECT_EQ(h.game->gameConfig().language(), "spanish");
    EXPECT_EQ(h.game->menuPage->startButton->currentFrame(), 2);
    // The choice has reached the running configuration and the menu, but no save has put it into
    // the store, so the restart below cannot find it.
    EXPECT_FALSE(h.logged("== Saving Game == "));

    h.restart();
    EXPECT_EQ(h.currentPage(), "language");
    // Back at 0, the state before any choice; a stored English would give 1.
    EXPECT_EQ(h.game->gameConfig().languageIndex(), 0u);
    EXPECT_FALSE(h.game->saveGameExists());
}

TEST_F(StartUpTest, AStoredGameOpensOnTheMenuInItsLanguageAndHandWithResumeEnabled) {
    {
        // The block closes this handle before the game starts and opens the store for itself.
        auto store = platform::LocalStore::open("pmor2sd1");
        store->set("cfg_lan", "spanish");
        store->set("cfg_hand", "left");
        store->set("cfg_sfx", false);
        // The time of 125 seconds is checked on the game page below, which shows that the record
        // was applied and not merely found.
        store->set("game_data", testsupport::goldenRecordWith({{"timerCounter", 125}}));
        ASSERT_TRUE(store->flush());
    }
    h.start();
    EXPECT_EQ(h.currentPage(), "menu");
    EXPECT_TRUE(h.game->saveGameExists());
    EXPECT_EQ(h.game->gameConfig().languageIndex(), 2u);
    EXPECT_EQ(h.game->gamePage->currentLanguageId(), "spanish");
    EXPECT_EQ(h.game->gamePage->handDexterityId(), "left");
    EXPECT_EQ(h.game->gamePage->timerManager.getCurrentTimeInSeconds(), 125u);
    EXPECT_FALSE(h.game->configPage->handDexterityButton->isOn());  // the toggle shows the stored hand
    MenuPage* menu = h.game->menuPage;
    // The button's frame follows the language index: 2 for Spanish, the same number the stage gets
    // as its caption language.
    EXPECT_EQ(menu->startButton->currentFrame(), 2);
    EXPECT_EQ(menu->resumeGameButton->alpha(), 1);
    EXPECT_TRUE(menu->resumeGameButton->enabled());
    EXPECT_EQ(h.stage->captionLanguage(), 2);
    // The restore's own save requests were dropped.
    EXPECT_FALSE(h.logged("== Saving Game == "));
}

TEST_F(StartUpTest, WithoutAStoredGameTheResumeButtonIsKnockedBack) {
    h.start();
    // The counterpart of the stored game above, where the button has an alpha of 1 and is enabled.
    // Both the look and the enabled state have to change.
    EXPECT_FLOAT_EQ(h.game->menuPage->resumeGameButton->alpha(), 0.2f);
    EXPECT_FALSE(h.game->menuPage->resumeGameButton->enabled());
}

}  // namespace

namespace {

// Quitting at any of the first frames, the preloader still showing, tears
// the game down cleanly (the sanitizers catch a listener left behind).
TEST(StartUpQuit, TheGameGoesAtAnyFrameWhileThePreloaderShows) {
    // With 0 the game is removed before this loop has let a single frame pass; each further round
    // lets the preloader get one frame further.
    for (int frames = 0; frames <= 3; ++frames) {
        SCOPED_TRACE(frames);
        ShellHarness h;
        h.start(false);
        ASSERT_NE(h.game->preloaderMovie(), nullptr);
        for (int i = 0; i < frames; ++i) h.wait(1000.0 / 30);
        h.stage->root().removeChild(h.game);
        // The game has just been taken off the stage, so the harness must not keep a pointer to it
        // for the frames and the teardown that follow.
        h.game = nullptr;
        // Runs one more frame without the game, in which anything still listening on its behalf
        // would be called.
        h.wait(1000.0 / 30);
        EXPECT_TRUE(h.stage->errors().empty());
    }
}

}  // namespace

namespace {

// A left-handed game resumed after a restart stands where the left hand puts
// it from the first frame: the view right of the panel, not under it.
TEST(StartUpResume, ALeftHandedGameIsLaidOutLeftFromTheFirstFrame) {
    ShellHarness h;
    {
        auto store = platform::LocalStore::open("pmor2sd1");
        store->set("cfg_lan", "english");
        store->set("cfg_hand", "left");
        store->set("cfg_sfx", false);
        // The record names a room, so the resumed game has to open living_2 and place it for the
        // left hand at once.
        store->set("game_data", testsupport::goldenRecordWith({{"currentRoom", "living_2"}, {"timerCounter", 5}}));
        ASSERT_TRUE(store->flush());
    }
    h.start();
    ASSERT_TRUE(h.tap("menu/resumeGameButton"));
    // Looks at each of 30 frames, one second in all, because a check at the end alone would miss a
    // room that starts in the right-handed place and is moved later.
    for (int frame = 0; frame < 30; ++frame) {
        h.wait(1000.0 / 30);
        BaseRoom* room = h.game->gamePage->roomsManager.currentRoom();
        ASSERT_NE(room, nullptr);
        // A room not yet shown may stand anywhere; its place counts from the first frame in which
        // it can be seen.
        if (!room->clip()->visible()) continue;
        ASSERT_FLOAT_EQ(room->clip()->x(), RoomsManager::LEFT_HANDED_X) << "frame " << frame;
    }
}

}  // namespace
