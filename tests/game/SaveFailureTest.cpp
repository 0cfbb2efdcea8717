// What the player learns of saves that fail and of a saved game that could
// not be loaded: a failed save is the catalogue's line in the game's text box,
// once for each run of failures, and is taken back by the next save that
// works; Resume offered only once a game has been written. A load that failed,
// or a folder nothing can be saved in, is said at once on the first page (in
// both languages) and on the menu (in the game's).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "config/GameServicesSettings.h"
#include "platform/LocalGameServices.h"
#include "platform/LocalStore.h"
#include "support/GoldenRecord.h"
#include "support/ShellHarness.h"
#include "ui/NoticeLine.h"
#include "view/GameTextBox.h"
#include "view/pages/GamePage.h"
#include "view/pages/LanguageSelectionPage.h"
#include "view/pages/MenuPage.h"
#include "view/rooms/Room_Living1.h"

using testsupport::ShellHarness;

namespace {

const std::string kNotSaved = "The game could not be saved.";
const std::string kNotLoaded = "The saved game could not be loaded.";
const std::string kNotLoadedEs = "No se pudo cargar la partida guardada.";
const std::string kSaved = "Game saved.";
const std::string kNothingSaved = "Nothing will be saved: the folder for saved games cannot be written to.";
const std::string kNothingSavedEs = "No se guardará nada: no se puede escribir en la carpeta de partidas.";

class SaveFailureTest : public ::testing::Test {
protected:
    ~SaveFailureTest() override { platform::LocalStore::setWriteCheck({}); }
    // A folder where the store's temporary file goes: every save fails, and
    // nothing written before is touched (root ignores read-only folders).
    void breakSaves() { std::filesystem::create_directory(h.dataDir / "pmor2sd1.json.tmp"); }
    void mendSaves() { std::filesystem::remove(h.dataDir / "pmor2sd1.json.tmp"); }
    const std::string& shown() { return h.game->gamePage->gameTextBox->text(); }
    std::string onFirstPage() { return h.noticeOnFirstPage(); }
    std::string onMenu() { return h.noticeOnMenu(); }
    void storeBytes(const std::string& bytes) { std::ofstream(h.dataDir / "pmor2sd1.json") << bytes; }
    // Walks between the first two walls: every walk is a save.
    void walk(const char* arrow) {
        ASSERT_TRUE(h.tap(arrow));
        h.wait(600);
    }

    ShellHarness h;
};

TEST_F(SaveFailureTest, TheFirstFailureOfEachRunIsShownAndResumeWaitsForAWrittenGame) {
    h.start();
    breakSaves();
    ASSERT_TRUE(h.playNewGameInEnglish());
    walk("game/roomLiving1/moverLiving2");
    EXPECT_EQ(shown(), kNotSaved);
    EXPECT_FALSE(h.game->menuPage->resumeGameButton->enabled()) << "nothing was written to resume";

    // Told once: the next failures leave the game's own lines alone.
    h.game->gamePage->gameTextBox->writeMessage("");
    walk("game/roomLiving2/moverLiving1");
    EXPECT_EQ(shown(), "");

    mendSaves();
    walk("game/roomLiving1/moverLiving2");
    EXPECT_EQ(shown(), "") << "the game's own line is left alone";
    EXPECT_TRUE(h.game->menuPage->resumeGameButton->enabled());
    EXPECT_EQ(*platform::LocalStore::open("pmor2sd1")->get("game_data")->find("currentRoom"), "living_2");

    // A new run of failures is told again, and the written game stays whole.
    breakSaves();
    walk("game/roomLiving2/moverLiving1");
    EXPECT_EQ(shown(), kNotSaved);
    EXPECT_EQ(*platform::LocalStore::open("pmor2sd1")->get("game_data")->find("currentRoom"), "living_2");
    walk("game/roomLiving1/moverLiving2");
    EXPECT_EQ(shown(), kNotSaved);

    // The disk mended while the failure still shows: the next save takes it back.
    mendSaves();
    walk("game/roomLiving2/moverLiving1");
    EXPECT_EQ(shown(), kSaved);
    EXPECT_EQ(*platform::LocalStore::open("pmor2sd1")->get("game_data")->find("currentRoom"), "living_1");
    walk("game/roomLiving1/moverLiving2");
    EXPECT_EQ(shown(), kSaved) << "said once";
}

// In Spanish, the line taken back is the Spanish one.
TEST_F(SaveFailureTest, TheFailureTakenBackSpeaksTheGamesLanguage) {
    h.start();
    breakSaves();
    for (const char* button : {"language/spanishButton", "menu/startButton", "intro/skipButton"}) {
        ASSERT_TRUE(h.tap(button));
        h.settle();
    }
    ASSERT_TRUE(h.tap("game/overlayIntroText"));
    h.wait(500);
    walk("game/roomLiving1/moverLiving2");
    EXPECT_EQ(shown(), "No se pudo guardar la partida.");
    mendSaves();
    walk("game/roomLiving2/moverLiving1");
    EXPECT_EQ(shown(), "Partida guardada.");
}

// A store that is no JSON: no language known, the first page says it in
// both, the menu in the one chosen; a new game is one, and says nothing of it.
TEST_F(SaveFailureTest, ASavedGameThatCouldNotBeLoadedIsToldOnTheFirstPage) {
    storeBytes(R"({"cfg_lan": "english", "game_da)");
    h.start();
    EXPECT_EQ(h.currentPage(), "language");
    EXPECT_EQ(onFirstPage(), kNotLoaded + "\n" + kNotLoadedEs);
    ASSERT_TRUE(h.tap("language/spanishButton"));
    h.settle();
    EXPECT_EQ(h.currentPage(), "menu");
    EXPECT_EQ(onMenu(), kNotLoadedEs);
    ASSERT_TRUE(h.tap("menu/configButton"));
    h.settle();
    ASSERT_TRUE(h.tap("config/languageEnglishButton"));
    h.settle();
    ASSERT_TRUE(h.tap("config/backButton"));
    h.settle();
    EXPECT_EQ(onMenu(), kNotLoaded) << "the menu follows the language";

    for (const char* button : {"menu/startButton", "intro/skipButton"}) {
        ASSERT_TRUE(h.tap(button));
        h.settle();
    }
    ASSERT_TRUE(h.tap("game/overlayIntroText"));
    h.wait(500);
    EXPECT_EQ(shown(), "") << "said before the game, not in it";
    ASSERT_TRUE(h.tap("game/actionsPanel/settingsButton"));
    h.settle();
    ASSERT_TRUE(h.tap("config/quitGameButton"));
    h.settle();
    EXPECT_EQ(h.currentPage(), "menu");
    EXPECT_EQ(onMenu(), "") << "a game has been played since";
}

// A store whose language reads but whose game does not whole: the menu
// comes first, and says it there in the stored language.
TEST_F(SaveFailureTest, ASavedGameThatCouldNotBeLoadedIsToldOnTheMenu) {
    // A play time no timer holds: that value is reset, and the rest resumed.
    storeBytes(
        nlohmann::json{{"cfg_lan", "spanish"}, {"game_data", testsupport::goldenRecordWith({{"timerCounter", "x"}})}}
            .dump());
    h.start();
    ASSERT_EQ(h.currentPage(), "menu");
    EXPECT_EQ(onMenu(), kNotLoadedEs);
    ASSERT_TRUE(h.tap("menu/resumeGameButton"));
    h.settle();
    EXPECT_NE(shown(), kNotLoadedEs) << "said before the game, not in it";
    EXPECT_EQ(onMenu(), "");
}

// A folder that cannot be written to: the saved game is resumed and played,
// nothing is written, and the player is told before playing.
TEST_F(SaveFailureTest, AFolderThatCannotBeWrittenToStartsTheGameWithoutSaving) {
    const std::string saved = [this] {
        h.start();
        EXPECT_TRUE(h.playNewGameInEnglish());
        walk("game/roomLiving1/moverLiving2");
        return std::string(std::istreambuf_iterator<char>(std::ifstream(h.dataDir / "pmor2sd1.json").rdbuf()), {});
    }();
    ASSERT_NE(saved.find("living_2"), std::string::npos);
    platform::LocalStore::setWriteCheck([](std::string& why) {
        why = "cannot write in the folder";
        return false;
    });

    h.restart();
    ASSERT_EQ(h.currentPage(), "menu");
    EXPECT_TRUE(h.game->readOnly());
    EXPECT_EQ(onMenu(), kNothingSaved);
    ASSERT_TRUE(h.tap("menu/resumeGameButton"));
    h.settle();
    EXPECT_EQ(h.game->gamePage->roomsManager.getCurrentRoomId(), "living_2") << "the saved game is resumed";
    walk("game/roomLiving2/moverLiving1");
    EXPECT_EQ(h.game->gamePage->roomsManager.getCurrentRoomId(), "living_1");
    EXPECT_EQ(shown(), kNotSaved);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(std::ifstream(h.dataDir / "pmor2sd1.json").rdbuf()), {}),
              saved);

    // No saved game, and a damaged one: both said on the first page.
    std::filesystem::remove(h.dataDir / "pmor2sd1.json");
    h.restart();
    ASSERT_EQ(h.currentPage(), "language");
    EXPECT_EQ(onFirstPage(), kNothingSaved + "\n" + kNothingSavedEs);
    storeBytes("{");
    h.restart();
    EXPECT_EQ(onFirstPage(), kNotLoaded + " " + kNothingSaved + "\n" + kNotLoadedEs + " " + kNothingSavedEs);
    EXPECT_TRUE(std::filesystem::exists(h.dataDir / "pmor2sd1.json")) << "nothing is set aside";
}

// The achievements kept beside the saved game, damaged: set aside, and told
// on the first page, as a damaged saved game is.
TEST(AchievementsFileTest, ADamagedAchievementsFileIsToldOnTheFirstPage) {
    const std::pair<const char*, const char*> files[] = {
        {"not JSON", R"({"signedIn": tr)"},
        {"a list of unlocked that is no list", R"({"signedIn": true, "unlocked": "bardling"})"},
    };
    for (const auto& [what, bytes] : files) {
        SCOPED_TRACE(what);
        platform::LocalGameServices local{GameServicesSettings::achievementList()};
        ShellHarness h{&local};
        std::ofstream(h.dataDir / "achievements.json") << bytes;
        h.start();
        EXPECT_EQ(h.noticeOnFirstPage(), kNotLoaded + "\n" + kNotLoadedEs);
    }
}

}  // namespace
