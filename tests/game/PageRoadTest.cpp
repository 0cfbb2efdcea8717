// The road between pages through the main class: the saving switch, new
// games with and without confirmation, resume, the settings' way back, the
// back key on every page and the achievements decided at the end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "model/AchievementsData.h"
#include "platform/LocalStore.h"
#include "support/GoldenRecord.h"
#include "support/ShellHarness.h"
#include "view/pages/ConfigPage.h"
#include "view/pages/ConfirmPage.h"
#include "view/pages/FinalPage.h"
#include "view/pages/GamePage.h"
#include "view/pages/IntroPage.h"
#include "view/pages/MenuPage.h"
#include "view/pages/OutroPage.h"
#include "view/rooms/Room_Living1.h"
#include "view/rooms/Room_Safe2.h"

using testsupport::ShellHarness;

namespace {

// Every test gets its own harness, and nothing runs until h.start(), so a test can write the store
// file first and then start the app on it. The helpers are void because ASSERT macros need that.
// An ASSERT that fails inside a helper ends just the helper, and the test body carries on after
// it.
class PageRoadTest : public ::testing::Test {
protected:
    // First run, English, the menu.
    void startAtMenu() {
        h.start();
        ASSERT_TRUE(h.tap("language/englishButton"));
        h.settle();
        ASSERT_EQ(h.currentPage(), "menu");
    }
    // Must run before h.start(), since the app reads the record while starting: the tests see its
    // 40 seconds on the game page's timer while still on the menu. With this store the app opens
    // on the menu, without the language page that startAtMenu goes through.
    void storeAGame(const std::string& language = "english") {
        auto store = platform::LocalStore::open("pmor2sd1");
        store->set("cfg_lan", language);
        store->set("cfg_hand", "right");
        store->set("cfg_sfx", false);
        store->set("game_data", testsupport::goldenRecordWith({{"timerCounter", 40}}));
        ASSERT_TRUE(store->flush());
    }
    // From the menu through the intro to the game page.
    void newGameFromMenu() {
        ASSERT_TRUE(h.tap("menu/startButton"));
        h.settle();
        // The confirm page comes up only when a game is already stored, so this one helper serves
        // first runs and later ones.
        if (h.currentPage() == "confirm") {
            ASSERT_TRUE(h.tap("confirm/yesButton"));
            h.settle();
        }
        ASSERT_EQ(h.currentPage(), "intro");
        ASSERT_TRUE(h.tap("intro/skipButton"));
        h.settle();
        ASSERT_EQ(h.currentPage(), "game");
        // The opening text lies over the whole screen until a tap puts it away.
        ASSERT_TRUE(h.tap("game/overlayIntroText"));
        // This half second counts on the game's timer. The timer test below includes it in the 4
        // seconds it expects.
        h.wait(500);
    }
    // Looks in the store by its name instead of asking the game, so it can disagree with
    // saveGameExists() if the two ever drift apart.
    bool storeHoldsAGame() { return platform::LocalStore::open("pmor2sd1")->has("game_data"); }
    // Sends the game page's own save signal whether or not that page is current. Whether anything
    // is written is then up to the main class and its saving switch.
    void askForASave() { h.game->gamePage->signalOnShouldSaveGame.dispatch(); }
    // The final coin taken, and its hit animation played to its end.
    void takeTheCoin() {
        h.stage->runEvent("coin", [this] { h.game->gamePage->roomSafe2->signalOnCoinTaken.dispatch(); });
        h.wait(1000);
    }

    ShellHarness h;
};

TEST_F(PageRoadTest, SavesAreWrittenOnlyWhileTheGamePageIsAskedForAndDroppedOtherwise) {
    startAtMenu();
    // The request comes while the menu is current, so it must leave neither a record nor a log
    // line.
    askForASave();
    EXPECT_FALSE(storeHoldsAGame());
    EXPECT_FALSE(h.logged("== Saving Game == "));

    newGameFromMenu();
    EXPECT_TRUE(h.game->saveGameEnabled());
    EXPECT_FALSE(h.game->saveGameExists());  // entering the page asks for no save
    askForASave();
    // Exactly one line: the request made on the menu was dropped, not kept back and carried out
    // once the game page opened.
    EXPECT_EQ(h.count("== Saving Game == "), 1);
    auto store = platform::LocalStore::open("pmor2sd1");
    for (const char* key : {"cfg_lan", "cfg_hand", "cfg_sfx", "game_data"}) EXPECT_TRUE(store->has(key)) << key;
    EXPECT_TRUE(h.game->saveGameExists());
    EXPECT_TRUE(h.game->menuPage->resumeGameButton->enabled());

    h.backKey();
    EXPECT_FALSE(h.game->saveGameEnabled());  // at the request, not after the fade
    // The page is still fading out here, and a request in that time is dropped too, so the count
    // below stays at 1.
    askForASave();
    EXPECT_EQ(h.count("== Saving Game == "), 1);
}

// Setting a status through status() asks for a save by itself, so this test never calls
// askForASave. The same status is set twice, once with the switch off and once with it on, and
// only the second reaches the store.
TEST_F(PageRoadTest, AStatusSetOnTheGameScreenIsSavedOnlyThere) {
    startAtMenu();
    Item_Piranha* piranha = h.game->gamePage->roomBedroom1->itemPiranha;
    piranha->status(ItemBase::STATUS_DEADPIRANHA);
    EXPECT_FALSE(storeHoldsAGame());
    newGameFromMenu();
    piranha->status(ItemBase::STATUS_DEADPIRANHA);
    EXPECT_TRUE(storeHoldsAGame());

    h.restart();
    EXPECT_EQ(h.currentPage(), "menu");
    // Looked up again through h.game, because the pointer taken above belongs to the game from
    // before the restart.
    EXPECT_EQ(h.game->gamePage->roomBedroom1->itemPiranha->status(), ItemBase::STATUS_DEADPIRANHA);
}

TEST_F(PageRoadTest, WithoutAStoredGameStartGoesStraightToTheIntroAndTheFirstSaveEnablesResume) {
    startAtMenu();
    ASSERT_TRUE(h.tap("menu/startButton"));
    h.settle();
    EXPECT_EQ(h.currentPage(), "intro");
    // Resume stays disabled as long as no game has been saved, even though a new game is already
    // under way.
    EXPECT_FALSE(h.game->menuPage->resumeGameButton->enabled());
    ASSERT_TRUE(h.tap("intro/skipButton"));
    h.settle();
    EXPECT_EQ(h.currentPage(), "game");
    // The helper newGameFromMenu would have tapped the opening text away. Here the road is walked
    // by hand, so the text is still up when the save is asked for.
    EXPECT_TRUE(h.game->gamePage->overlaysManager.isCurrentOverlayThis("introtext"));
    // Entering the game page saves nothing, so without this request the resume button would stay
    // disabled and the tap further down would fail.
    askForASave();
    h.backKey();
    h.settle();
    EXPECT_EQ(h.currentPage(), "menu");
    EXPECT_EQ(h.game->menuPage->resumeGameButton->alpha(), 1);
    ASSERT_TRUE(h.tap("menu/resumeGameButton"));
    h.settle();
    EXPECT_EQ(h.currentPage(), "game");
}

TEST_F(PageRoadTest, WithAStoredGameStartAsksFirstAndNoKeepsTheGame) {
    storeAGame();
    h.start();
    ASSERT_TRUE(h.tap("menu/startButton"));
    h.settle();
    EXPECT_EQ(h.currentPage(), "confirm");
    ASSERT_TRUE(h.tap("confirm/noButton"));
    h.settle();
    EXPECT_EQ(h.currentPage(), "menu");
    // The 40 comes from storeAGame. It shows both that the record was loaded at the start and that
    // answering no resets nothing.
    EXPECT_EQ(h.game->gamePage->timerManager.getCurrentTimeInSeconds(), 40u);
}

TEST_F(PageRoadTest, ConfirmingResetsEveryPageAndTheIntroStartsAtItsFirstPicture) {
    storeAGame();
    h.start();
    IntroPage* intro = h.game->introPage;
    // Moves the intro two pictures on, so that finding frame 1 at the end proves a reset and not
    // merely an intro nobody had touched.
    intro->goToNextFrame();
    intro->goToNextFrame();
    ASSERT_TRUE(h.tap("menu/startButton"));
    h.settle();
    ASSERT_TRUE(h.tap("confirm/yesButton"));
    // Checked before settle: the button goes dead with the tap itself, not when the fade ends.
    EXPECT_FALSE(h.game->confirmPage->yesButton->enabled());
    h.tap("confirm/yesButton");  // a second tap during the fade does nothing
    h.settle();
    EXPECT_EQ(h.currentPage(), "intro");
    EXPECT_EQ(intro->currentBaseFrame(), 1u);
    // The stored game had brought 40 seconds with it, so 0 shows that confirming cleared them.
    EXPECT_EQ(h.game->gamePage->timerManager.getCurrentTimeInSeconds(), 0u);
    EXPECT_TRUE(h.game->gamePage->shouldShowIntroText);

    // Left from the intro, the stored game stays, and resuming shows the
    // reset game with its opening text.
    h.backKey();
    h.settle();
    EXPECT_EQ(h.currentPage(), "menu");
    EXPECT_TRUE(storeHoldsAGame());
    // The reset touches only the pages in memory. No save was asked for on the way, so the file
    // still says 40 while the running game says 0.
    EXPECT_EQ(platform::LocalStore::open("pmor2sd1")->get("game_data")->at("timerCounter"), 40);
    ASSERT_TRUE(h.tap("menu/resumeGameButton"));
    h.settle();
    EXPECT_EQ(h.currentPage(), "game");
    EXPECT_TRUE(h.game->gamePage->overlaysManager.isCurrentOverlayThis("introtext"));
    // Showing the opening text uses the flag up, so the same text does not come back the next time
    // the page is entered.
    EXPECT_FALSE(h.game->gamePage->shouldShowIntroText);
}

TEST_F(PageRoadTest, TheGamePageSlidesInAndOutAndItsTimerRunsOnlyWhileItIsCurrent) {
    startAtMenu();
    newGameFromMenu();
    GamePage* game = h.game->gamePage;
    EXPECT_EQ(game->y(), 0);
    // Half a second of slide, half a second waited in newGameFromMenu and these three make the 4
    // seconds expected below.
    h.wait(3000);
    // Counting since the slide began, half a second before the opening text went away.
    EXPECT_EQ(game->timerManager.getCurrentTimeInSeconds(), 4u);
    ASSERT_TRUE(h.tap("game/actionsPanel/settingsButton"));
    h.settle();
    EXPECT_EQ(h.currentPage(), "config");
    // Five seconds on the settings page must add nothing: the timer still reads 4 afterwards.
    h.wait(5000);
    EXPECT_EQ(game->timerManager.getCurrentTimeInSeconds(), 4u);
    EXPECT_TRUE(h.game->configPage->quitGameButton->visible());
    ASSERT_TRUE(h.tap("config/backButton"));
    // This covers the fade alone. The game page is current by then but still at its off-screen
    // position, because the slide starts only after the swap.
    h.wait(500);
    EXPECT_EQ(h.currentPage(), "game");
    EXPECT_EQ(game->y(), GamePage::OFF_SCREEN_Y);
    h.wait(250);
    // With a quarter of the way left at half the time, the slide is fast first and slow at the
    // end: (1 - 0.5) squared is 0.25. An even slide would have 0.5 left.
    EXPECT_FLOAT_EQ(game->y(), GamePage::OFF_SCREEN_Y * 0.25f);  // half the time, eased
    h.wait(250);
    EXPECT_EQ(game->y(), 0);
}

// Where the player stands when the settings change, and what the store
// holds then.
enum class SettingsFrom {
    GamePlayed,
    MenuOverAStoredGame,
    MenuOnAFirstRun,
    MenuOverADamagedStore,
    MenuOverAnUnreadableStore
};

// One row of the settings test. The text in what becomes the test's name, so it must be unique
// among the rows and hold only letters, digits and underscores.
struct SettingsCase {
    const char* what;
    SettingsFrom from;
    bool stored;  // the settings reach the store at once
};
// Lets a failure name the row. Without it gtest would print the struct as raw bytes.
std::ostream& operator<<(std::ostream& os, const SettingsCase& c) { return os << c.what; }

class SettingsStoreTest : public PageRoadTest, public ::testing::WithParamInterface<SettingsCase> {
protected:
    std::filesystem::path storeFile() const { return h.dataDir / "pmor2sd1.json"; }
    static std::string bytesOf(const std::filesystem::path& file) {
        // A missing file and a directory both give an empty string, so the cases without a
        // readable store need no special handling in recordBytes.
        if (!std::filesystem::is_regular_file(file)) return "";
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The game record's own bytes: the last key, to the closing brace.
    std::string recordBytes() const {
        // Leans on game_data being the last key in the file. From
        // {"cfg_lan":"english","game_data":{"a":1}} it returns "game_data":{"a":1}, having dropped
        // the one closing brace of the whole object. A key written after game_data would slip into
        // the result.
        const std::string all = bytesOf(storeFile());
        const std::size_t at = all.find("\"game_data\":");
        return at == std::string::npos ? "" : all.substr(at, all.size() - at - 1);
    }
    std::vector<std::string> asideFiles() const {
        std::vector<std::string> out;
        // Matches on the start of the name, so any ending after "damaged" is found. The contents
        // are returned, not the names, because the test compares bytes.
        for (const auto& e : std::filesystem::directory_iterator(h.dataDir))
            if (e.path().filename().string().rfind("pmor2sd1.json.damaged", 0) == 0) out.push_back(bytesOf(e.path()));
        return out;
    }
};

// Each case below first brings the app to the settings page in its own way. The steps after the
// switch are the same for all of them and branch on whether a game was stored, not on how the page
// was reached.
TEST_P(SettingsStoreTest, TheLanguageAndTheHandChosenInTheSettingsAreStoredAtOnceBesideTheGameRecord) {
    const SettingsCase& c = GetParam();
    // JSON cut off inside the game record, with both braces left open, so it cannot be parsed.
    const std::string damaged = "{\"cfg_lan\": \"english\", \"game_data\": {";
    switch (c.from) {
        case SettingsFrom::GamePlayed:
            startAtMenu();
            newGameFromMenu();
            // Setting the status is what saves the game here. Entering the game page stores
            // nothing, so without this line there would be no record and the check after the
            // switch would fail.
            h.game->gamePage->roomBedroom1->itemPiranha->status(ItemBase::STATUS_DEADPIRANHA);
            ASSERT_TRUE(h.tap("game/actionsPanel/settingsButton"));
            break;
        case SettingsFrom::MenuOverAStoredGame:
            storeAGame();
            h.start();
            ASSERT_TRUE(h.tap("menu/configButton"));
            break;
        case SettingsFrom::MenuOverADamagedStore: {
            // The stream is a temporary and closes at the end of the statement, so the bytes are
            // on disk before the app starts. As this store gives no settings, the app opens on the
            // language page, which is why startAtMenu follows and not a plain h.start().
            std::ofstream(storeFile(), std::ios::binary) << damaged;
            startAtMenu();
            ASSERT_TRUE(h.tap("menu/configButton"));
            break;
        }
        case SettingsFrom::MenuOverAnUnreadableStore:
            // What cannot be read may be a good game: it is never written over.
            std::filesystem::create_directory(storeFile());
            std::ofstream(storeFile() / "inside", std::ios::binary) << damaged;
            startAtMenu();
            ASSERT_TRUE(h.tap("menu/configButton"));
            break;
        case SettingsFrom::MenuOnAFirstRun:
            startAtMenu();
            ASSERT_TRUE(h.tap("menu/configButton"));
            break;
    }
    h.settle();
    ASSERT_EQ(h.currentPage(), "config");
    const std::string record = recordBytes();
    // Checks the setup: a record is there exactly in the cases that expect the settings to be
    // stored.
    ASSERT_EQ(record.empty(), !c.stored);

    // Chosen, and the game quit at once, the settings page still open.
    ASSERT_TRUE(h.tap("config/languageSpanishButton"));
    // The hand starts out right, so one tap makes it left. Nothing waits between these taps and
    // the checks, so the write has to happen within the tap itself.
    ASSERT_TRUE(h.tap("config/handDexterityButton"));
    if (c.stored) {
        auto store = platform::LocalStore::open("pmor2sd1");
        EXPECT_EQ(*store->get("cfg_lan"), "spanish");
        EXPECT_EQ(*store->get("cfg_hand"), "left");
        // The sound setting was not touched, yet it must still be in the store: the settings are
        // written without losing their neighbours.
        EXPECT_TRUE(store->has("cfg_sfx"));
        EXPECT_EQ(recordBytes(), record) << "the game record is kept byte for byte";
    } else {
        // Settings alone make no saved game: the next start asks for the language again.
        if (c.from == SettingsFrom::MenuOverAnUnreadableStore) {
            EXPECT_TRUE(std::filesystem::is_directory(storeFile()));
            EXPECT_EQ(bytesOf(storeFile() / "inside"), damaged);
        } else {
            EXPECT_FALSE(std::filesystem::exists(storeFile()));
        }
    }
    if (c.from == SettingsFrom::MenuOverADamagedStore) {
        // Comparing the whole list also proves that there is just one such file: changing the
        // settings neither altered the copy nor made a second one.
        EXPECT_EQ(asideFiles(), std::vector<std::string>{damaged}) << "what was set aside stays as it was";
    }

    h.restart();
    // With nothing stored the app starts as on a first run, so there is no menu and no restored
    // game to look at.
    if (!c.stored) {
        EXPECT_EQ(h.currentPage(), "language");
        return;
    }
    EXPECT_EQ(h.currentPage(), "menu");
    // Spanish is index 2, and the start button shows its frame 2 for it: the language reached both
    // the configuration and the menu's pictures.
    EXPECT_EQ(h.game->gameConfig().languageIndex(), 2u);
    EXPECT_EQ(h.game->menuPage->startButton->currentFrame(), 2);
    EXPECT_EQ(h.game->gamePage->handDexterityId(), "left");
    EXPECT_FALSE(h.game->configPage->handDexterityButton->isOn());
    // Shows that the record still loads after the settings were written beside it: the played game
    // is known by its dead piranha, the prepared one by its 40 seconds.
    if (c.from == SettingsFrom::GamePlayed) {
        EXPECT_EQ(h.game->gamePage->roomBedroom1->itemPiranha->status(), ItemBase::STATUS_DEADPIRANHA);
    } else {
        EXPECT_EQ(h.game->gamePage->timerManager.getCurrentTimeInSeconds(), 40u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Settings, SettingsStoreTest,
    ::testing::Values(SettingsCase{"FromTheGame", SettingsFrom::GamePlayed, true},
                      SettingsCase{"FromTheMenuOverAStoredGame", SettingsFrom::MenuOverAStoredGame, true},
                      SettingsCase{"OnAFirstRun", SettingsFrom::MenuOnAFirstRun, false},
                      SettingsCase{"OverADamagedStore", SettingsFrom::MenuOverADamagedStore, false},
                      SettingsCase{"OverAnUnreadableStore", SettingsFrom::MenuOverAnUnreadableStore, false}),
    [](const auto& info) { return std::string(info.param.what); });

// One stored action panel and the text keys whose strings, joined in order, make up the line shown
// for it.
struct ResumedLineCase {
    const char* what;
    const char* action;
    const char* item;
    std::vector<std::string> keys;  // the line the restore writes
    bool switchInPlay;              // else on the settings page the menu opens
};
std::ostream& operator<<(std::ostream& os, const ResumedLineCase& c) { return os << c.what; }

class ResumedLineTest : public PageRoadTest, public ::testing::WithParamInterface<ResumedLineCase> {
protected:
    std::string line(const std::vector<std::string>& keys) {
        std::string out;
        // Reads the language current at the time of the call, so the same keys must be asked for
        // once before the switch and once after. A key with no string shows up as <key>, not as an
        // empty gap.
        for (const auto& key : keys) out += h.game->languageManager().getString(key).value_or("<" + key + ">");
        return out;
    }
    std::string shown() { return h.game->gamePage->gameTextBox->text(); }
};

TEST_P(ResumedLineTest, TheLineARestoreWroteFollowsALanguageChosenLater) {
    const ResumedLineCase& c = GetParam();
    {
        auto store = platform::LocalStore::open("pmor2sd1");
        store->set("cfg_lan", "english");
        store->set("cfg_hand", "right");
        store->set("cfg_sfx", false);
        store->set("game_data", testsupport::goldenRecordWith(
                                    {{"timerCounter", 40},
                                     {"actionPanel", {{"currentAction", c.action}, {"currentItem", c.item}}}}));
        ASSERT_TRUE(store->flush());
    }
    h.start();
    // Taken before any tap, while the language is still the stored English.
    const std::string english = line(c.keys);
    // The two roads differ in when the language changes. In play, the line has been seen in
    // English first. From the menu, the record was loaded at the start in English but the game
    // page is opened only after the switch.
    if (c.switchInPlay) {
        ASSERT_TRUE(h.tap("menu/resumeGameButton"));
        h.settle();
        EXPECT_EQ(shown(), english);
        ASSERT_TRUE(h.tap("game/actionsPanel/settingsButton"));
    } else {
        ASSERT_TRUE(h.tap("menu/configButton"));
    }
    h.settle();
    ASSERT_TRUE(h.tap("config/languageSpanishButton"));
    ASSERT_TRUE(h.tap("config/backButton"));
    h.settle();
    if (!c.switchInPlay) {
        ASSERT_TRUE(h.tap("menu/resumeGameButton"));
        h.settle();
    }
    ASSERT_EQ(h.currentPage(), "game");
    const std::string spanish = line(c.keys);
    // Guards the last check: if both languages gave the same text, a box that never changed would
    // pass.
    ASSERT_NE(spanish, english);
    EXPECT_EQ(shown(), spanish) << "the panel speaks Spanish, and so must the text box";
}

// A look line is a single key. The item line is put together from three, so every part of it has
// to change language, the item's name included.
INSTANTIATE_TEST_SUITE_P(
    Lines, ResumedLineTest,
    ::testing::Values(ResumedLineCase{"LookSwitchedInPlay", "look", "none", {"action_look"}, true},
                      ResumedLineCase{"LookSwitchedFromTheMenu", "look", "none", {"action_look"}, false},
                      ResumedLineCase{"UseItemSwitchedInPlay",
                                      "item",
                                      "champagne",
                                      {"action_item_use", "inventory_item_champagne", "action_item_with"},
                                      true}),
    [](const auto& info) { return std::string(info.param.what); });

// The seconds are read once the menu is reached and compared with themselves three seconds later,
// so the test does not depend on how long the fades took.
TEST_F(PageRoadTest, QuitInTheSettingsGoesToTheMenuLeavingTheTimerPaused) {
    startAtMenu();
    newGameFromMenu();
    ASSERT_TRUE(h.tap("game/actionsPanel/settingsButton"));
    h.settle();
    ASSERT_TRUE(h.tap("config/quitGameButton"));
    h.settle();
    EXPECT_EQ(h.currentPage(), "menu");
    const auto seconds = h.game->gamePage->timerManager.getCurrentTimeInSeconds();
    h.wait(3000);
    EXPECT_EQ(h.game->gamePage->timerManager.getCurrentTimeInSeconds(), seconds);
}

// One page and what the back key does there. Where page and after are equal, the key is ignored.
struct BackCase {
    const char* page;
    const char* after;  // the page current after the back key; "" when the app leaves
};

class BackKeyTest : public PageRoadTest, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackKeyTest, TheBackKeyOnEachPage) {
    startAtMenu();
    const std::string page = GetParam().page;
    if (page == "game") {
        newGameFromMenu();
    } else if (page == "config" || page == "instructions" || page == "credits") {
        // The menu's buttons are named after their pages, as in menu/configButton. Pages without
        // such a button are reached by a direct swap further down, and the game page by really
        // starting a game.
        ASSERT_TRUE(h.tap("menu/" + page + "Button"));
        h.settle();
    } else if (page != "menu") {
        h.game->pageManager()->pageSwap(page);
        h.settle();
    }
    ASSERT_EQ(h.currentPage(), page);
    h.backKey();
    h.settle();
    const std::string after = GetParam().after;
    // Leaving the app must be asked for exactly when the row names no next page, so a page that
    // should go back to the menu fails here if it quits instead.
    EXPECT_EQ(h.stage->lifecycle().exitRequested(), after.empty());
    if (!after.empty()) {
        EXPECT_EQ(h.currentPage(), after);
    }
    EXPECT_TRUE(h.stage->errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Pages, BackKeyTest,
                         ::testing::Values(BackCase{"language", "language"}, BackCase{"menu", ""},
                                           BackCase{"confirm", "confirm"}, BackCase{"intro", "menu"},
                                           BackCase{"game", "menu"}, BackCase{"outro", "menu"},
                                           BackCase{"instructions", "menu"}, BackCase{"config", "menu"},
                                           BackCase{"credits", "menu"}, BackCase{"final", "menu"}),
                         [](const auto& info) { return std::string(info.param.page); });

// One way of leaving a page. The extra parameters go along with the swap that opens it: config
// opened with "game" offers the quit button, as if the player had come from there.
struct LeaveCase {
    const char* page;
    PageParams extra;
    std::string by;  // the button tapped to leave; "" for the back key
    const char* next;
    std::vector<std::string> refused;    // what the page enables, dead while it fades out
    std::vector<std::string> answering;  // what answers all the same
};

// All rows run in one app, each starting from the page where the last one ended. The menu's own
// row comes last, when the menu is already current, so no swap is made for it.
TEST_F(PageRoadTest, LeavingAPageDisablesWhatItEnabledAndAsksForTheNextPageOnce) {
    startAtMenu();
    for (const LeaveCase& c : std::vector<LeaveCase>{
             {"instructions", {}, "backButton", "menu", {"backButton"}, {}},
             {"credits",
              {},
              "backButton",
              "menu",
              {"backButton", "twitterButton", "facebookButton"},
              {"tumbledrakeButton"}},
             {"final", {}, "backButton", "menu", {"backButton", "twitterButton", "facebookButton"}, {}},
             {"final", {}, "", "menu", {"backButton", "twitterButton", "facebookButton"}, {}},
             {"intro", {}, "", "menu", {"skipButton"}, {"continueButton"}},
             {"outro", {}, "", "menu", {"skipButton"}, {"continueButton"}},
             {"confirm", {}, "noButton", "menu", {"yesButton", "noButton"}, {}},
             {"config",
              {"game"},
              "quitGameButton",
              "menu",
              {"languageEnglishButton", "languageSpanishButton", "backButton", "quitGameButton"},
              {}},
             {"config", {"menu"}, "backButton", "menu", {"languageEnglishButton", "backButton"}, {}},
             {"menu",
              {},
              "instructionsButton",
              "instructions",
              {"startButton", "configButton", "instructionsButton", "creditsButton", "twitterButton"},
              {}},
         }) {
        SCOPED_TRACE(std::string(c.page) + " by " + (c.by.empty() ? "the back key" : c.by));
        if (h.currentPage() != c.page) h.game->pageManager()->pageSwap(c.page, c.extra);
        h.settle();
        ASSERT_EQ(h.currentPage(), c.page);
        // Shared with the listener because an ASSERT may leave the test before the listener is
        // removed. A plain local captured by reference would then be gone while the page could
        // still call it.
        auto asked = std::make_shared<std::vector<std::string>>();
        BasePage* page = h.game->pageManager()->currentPage();
        auto key = page->signalOnShouldSwapToPage.add(
            [asked](const std::string& id, const PageParams&) { asked->push_back(id); });
        const std::string at = std::string(c.page) + "/";
        if (c.by.empty())
            h.backKey();
        else
            ASSERT_TRUE(h.tap(at + c.by));
        // These taps fall inside the fade, before settle. A refused button must not even take the
        // tap, while an answering one takes it but may not ask for another page.
        for (const std::string& b : c.refused) EXPECT_FALSE(h.tap(at + b)) << b;
        for (const std::string& b : c.answering) EXPECT_TRUE(h.tap(at + b)) << b;
        // One request in all, counting the first tap and every tap made during the fade.
        EXPECT_EQ(*asked, std::vector<std::string>{c.next});
        // The pages live on from row to row, and final and config come twice, so each row takes
        // its own listener away.
        page->signalOnShouldSwapToPage.remove(key);
        h.settle();
        EXPECT_EQ(h.currentPage(), c.next);
    }
    EXPECT_TRUE(h.stage->errors().empty());
}

// The menu is left through a fade, and 200 ms falls inside it. The exit is checked without
// settling, so the key must act at once although the credits page is already on its way.
TEST_F(PageRoadTest, TheBackKeyOnTheMenuWhileItFadesOutStillLeavesTheApp) {
    startAtMenu();
    ASSERT_TRUE(h.tap("menu/creditsButton"));
    h.wait(200);
    h.backKey();
    EXPECT_TRUE(h.stage->lifecycle().exitRequested());
}

// The state a play ends in and the achievements it earns. Their order counts, since the requests
// are compared as a list.
struct EndCase {
    unsigned seconds;
    bool fishDead;
    bool locksmithHidden;
    std::vector<std::string> unlocked;
};

class GameEndTest : public PageRoadTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(GameEndTest, TheOutrosEndUnlocksWhatThePlayDeserves) {
    const EndCase& c = GetParam();
    h.recording.signedIn = true;
    startAtMenu();
    newGameFromMenu();
    GamePage* game = h.game->gamePage;
    // Paused so that the second takeTheCoin waits cannot be added: 671 would become 672 and cross
    // the speedrun limit.
    game->timerManager.pause();
    game->timerManager.reset();
    game->timerManager.setCurrentTimeInSeconds(c.seconds);
    if (c.fishDead) game->roomBedroom1->itemPiranha->status(ItemBase::STATUS_DEADPIRANHA);
    game->roomBedroom1->itemRespirator->status(ItemBase::STATUS_PEGGED);
    if (c.locksmithHidden) game->roomLiving1->itemMainDoorLockSmith->setStatus(ItemBase::STATUS_HIDDEN, false);

    takeTheCoin();
    // Taking the coin turns saving off at once, before the outro is reached.
    EXPECT_FALSE(h.game->saveGameEnabled());
    h.settle();
    ASSERT_EQ(h.currentPage(), "outro");
    OutroPage* outro = h.game->outroPage;
    // The outro has a bedroom of its own, and its items must take over the states the player left
    // in the game's bedroom.
    EXPECT_EQ(outro->bedroomBack->itemPiranha->status(), c.fishDead ? "deadpiranha" : "alive");
    EXPECT_EQ(outro->bedroomBack->itemRespirator->status(), "pegged");
    // Drops whatever was recorded up to here, so the list below holds only what the outro's end
    // asks for.
    h.recording.clearCalls();
    ASSERT_TRUE(h.tap("outro/skipButton"));
    h.settle();
    EXPECT_EQ(h.currentPage(), "final");
    std::vector<std::string> expected;
    for (const auto& id : c.unlocked) expected.push_back("unlock:" + id);
    EXPECT_EQ(h.recording.requests(), expected);
}

// 671 and 672 seconds are the two sides of the speedrun limit, with all else equal. A dead fish
// adds FateUnknown, a locksmith not hidden adds CuriosityDidntKillTheCat, and every row gets
// Orvenned.
INSTANTIATE_TEST_SUITE_P(
    Ends, GameEndTest,
    ::testing::Values(
        EndCase{671, false, true, {AchievementsData::achievementOrvenned, AchievementsData::achievementSpeedrun}},
        EndCase{672, false, true, {AchievementsData::achievementOrvenned}},
        EndCase{900, true, true, {AchievementsData::achievementOrvenned, AchievementsData::achievementFateUnknown}},
        EndCase{30,
                true,
                false,
                {AchievementsData::achievementOrvenned, AchievementsData::achievementFateUnknown,
                 AchievementsData::achievementCuriosityDidntKillTheCat, AchievementsData::achievementSpeedrun}}));

TEST_F(PageRoadTest, SignedOutTheEndsAchievementsAreDroppedAndNeverRetried) {
    startAtMenu();
    newGameFromMenu();
    h.recording.clearCalls();
    takeTheCoin();
    h.settle();
    ASSERT_TRUE(h.tap("outro/skipButton"));
    h.settle();
    // The end is still reached and logged while signed out, but no request goes out. Signing in
    // afterwards and waiting five seconds must not bring one either.
    EXPECT_TRUE(h.logged("unlock achievement " + AchievementsData::achievementOrvenned));
    EXPECT_EQ(h.recording.count("unlock:" + AchievementsData::achievementOrvenned), 0);
    h.recording.signedIn = true;
    h.wait(5000);
    EXPECT_TRUE(h.recording.requests().empty());
}

TEST_F(PageRoadTest, ContinuingThroughTheOutroWhileItFadesOutReportsTheEndAgainButShowsTheFinalPageOnce) {
    // Needed for the count of 2 below, since signed out no unlock request would be recorded at
    // all.
    h.recording.signedIn = true;
    startAtMenu();
    newGameFromMenu();
    takeTheCoin();
    h.settle();
    // Starts at 1 because the first picture is already showing. One tap fewer than there are
    // pictures stops on the last one.
    for (unsigned i = 1; i < OutroPage::FRAMES_PER_LANGUAGE; ++i) ASSERT_TRUE(h.tap("outro/continueButton"));
    h.recording.clearCalls();
    ASSERT_TRUE(h.tap("outro/continueButton"));  // the end of the story
    h.wait(100);
    ASSERT_TRUE(h.tap("outro/continueButton"));  // still the last picture: the end again
    h.settle();
    EXPECT_EQ(h.currentPage(), "final");
    // Each tap on the last picture reports the end, so the request goes out twice, while the page
    // change is carried out as one.
    EXPECT_EQ(h.recording.count("unlock:" + AchievementsData::achievementOrvenned), 2);
    EXPECT_TRUE(h.game->finalPage->visible());
    EXPECT_FALSE(h.game->outroPage->visible());
}

}  // namespace
