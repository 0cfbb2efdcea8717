#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "platform/Debug.h"
#include "playdriver/Driver.h"
#include "playdriver/GameSteps.h"

using namespace playdriver;

namespace {

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A new game with the spine taken, not signed in to the game services.
const char* const kSpineTaken =
    "start\n"
    "press language/englishButton\n"
    "wait-page menu\n"
    "press menu/startButton\n"
    "wait-page intro\n"
    "press intro/skipButton\n"
    "wait-page game\n"
    "tap orvenneMain/game/overlayIntroText\n"
    "advance 600\n"
    "verb take\n"
    "tap-object living_1 itemSpine\n";

}  // namespace

// The steps that check the whole game: the achievements asked for, and the
// game on screen against the game in the store.
class GameStepsTest : public ::testing::Test {
protected:
    GameStepsTest() {
        platform::DebugLog::instance().setEcho(false);
        // The driver keeps one store folder for its process: each test starts with it empty.
        if (const char* dir = std::getenv("ORVENNE_DATA_DIR"))
            for (const auto& entry : std::filesystem::directory_iterator(dir)) std::filesystem::remove_all(entry);
        registerGameSteps(driver);
    }
    int run(const std::string& script) {
        out.str("");
        return driver.runText(script);
    }
    std::ostringstream out;
    Driver driver{out};
};

TEST_F(GameStepsTest, AchievementsAskedForAreCheckedAsASet) {
    ASSERT_EQ(run(kSpineTaken), 0) << out.str();
    EXPECT_EQ(run("expect-achievements\n"), 0) << out.str();
    EXPECT_TRUE(has(out.str(), "not signed in")) << out.str();
    EXPECT_EQ(run("expect-achievements ach_busboy\n"), 1) << out.str();
    EXPECT_TRUE(has(out.str(), "asked for: none")) << out.str();
}

TEST_F(GameStepsTest, AStateTheStoreDoesNotHoldIsNamedByViewAndObject) {
    ASSERT_EQ(run(kSpineTaken), 0) << out.str();
    EXPECT_EQ(run("expect-as-stored\n"), 0) << out.str();
    // Shown with no save, as only a test can: the store no longer holds the game
    // on screen.
    EXPECT_EQ(run("set-shown living_2 itemClockKey yes\nexpect-as-stored\n"), 1) << out.str();
    EXPECT_TRUE(has(out.str(), "living_2/itemClockKey hidden")) << out.str();
    EXPECT_EQ(run("expect-as-stored living_2/itemClockKey\n"), 0) << out.str();
}

// What a driver's steps remember is that driver's: a second driver in the same
// process neither sees the first one's game nor is refused its own.
TEST_F(GameStepsTest, EachDriverKeepsItsOwnGame) {
    ASSERT_EQ(run("start\n"), 0) << out.str();
    std::ostringstream otherOut;
    Driver other(otherOut);
    registerGameSteps(other);
    EXPECT_EQ(other.runText("expect-page language\n"), 1) << otherOut.str();
    EXPECT_TRUE(has(otherOut.str(), "the game has not started")) << otherOut.str();
    EXPECT_EQ(other.runText("tap-tiles-in-crossword-order toilet_2\n"), 1) << otherOut.str();
    EXPECT_TRUE(has(otherOut.str(), "the crossword sheet has not been read")) << otherOut.str();
    EXPECT_EQ(other.runText("start\nexpect-page language\n"), 0) << otherOut.str();
    EXPECT_EQ(run("expect-page language\n"), 0) << out.str();
}
