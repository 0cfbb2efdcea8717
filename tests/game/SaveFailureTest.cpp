// What the player learns of saves that fail and of a saved game that could
// not be loaded: the catalogue's line in the game's text box, once for each
// run of failures; Resume offered only once a game has been written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "config/GameServicesSettings.h"
#include "platform/LocalGameServices.h"
#include "platform/LocalStore.h"
#include "support/ShellHarness.h"
#include "view/GameTextBox.h"
#include "view/pages/GamePage.h"
#include "view/pages/MenuPage.h"
#include "view/rooms/Room_Living1.h"

using testsupport::ShellHarness;

namespace {

const std::string kNotSaved = "The game could not be saved.";
const std::string kNotLoaded = "The saved game could not be loaded.";

class SaveFailureTest : public ::testing::Test {
protected:
    // A folder where the store's temporary file goes: every save fails, and
    // nothing written before is touched (root ignores read-only folders).
    void breakSaves() { std::filesystem::create_directory(h.dataDir / "pmor2sd1.json.tmp"); }
    void mendSaves() { std::filesystem::remove(h.dataDir / "pmor2sd1.json.tmp"); }
    const std::string& shown() { return h.game->gamePage->gameTextBox->text(); }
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
    EXPECT_EQ(shown(), "");
    EXPECT_TRUE(h.game->menuPage->resumeGameButton->enabled());
    EXPECT_EQ(*platform::LocalStore::open("pmor2sd1")->get("game_data")->find("currentRoom"), "living_2");

    // A new run of failures is told again, and the written game stays whole.
    breakSaves();
    walk("game/roomLiving2/moverLiving1");
    EXPECT_EQ(shown(), kNotSaved);
    EXPECT_EQ(*platform::LocalStore::open("pmor2sd1")->get("game_data")->find("currentRoom"), "living_2");
}

TEST_F(SaveFailureTest, ASavedGameThatCouldNotBeLoadedIsToldInTheGame) {
    {
        std::ofstream out(h.dataDir / "pmor2sd1.json");
        out << R"({"cfg_lan": "english", "game_da)";
    }
    h.start();
    EXPECT_EQ(h.currentPage(), "language");
    ASSERT_TRUE(h.playNewGameInEnglish());
    EXPECT_EQ(shown(), kNotLoaded);
}

// The achievements kept beside the saved game, damaged: set aside, and told
// where the game is played, as a damaged saved game is.
TEST(AchievementsFileTest, ADamagedAchievementsFileIsToldInTheGame) {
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
        ASSERT_TRUE(h.playNewGameInEnglish());
        EXPECT_EQ(h.game->gamePage->gameTextBox->text(), kNotLoaded);
    }
}

}  // namespace
