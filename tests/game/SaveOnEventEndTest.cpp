// Saving through the main class: while the game page is current, every tap
// writes slot 1 once, when the tap has been handled in full, however many
// saves it asked for; away from the game page a request is dropped.
#include <gtest/gtest.h>

#include "platform/LocalStore.h"
#include "support/ShellHarness.h"
#include "view/pages/GamePage.h"
#include "view/rooms/Room_Table.h"

using testsupport::ShellHarness;

namespace {

const std::string kSaving = "== Saving Game == ";

class SaveOnEventEndTest : public ::testing::Test {
protected:
    // A first run in English, through the intro, with the opening text put away.
    void startPlaying() {
        h.start();
        ASSERT_TRUE(h.playNewGameInEnglish());
        page = h.game->gamePage;
    }
    nlohmann::json storedGame() {
        auto store = platform::LocalStore::open("pmor2sd1");
        const nlohmann::json* game = store->get("game_data");
        return game ? *game : nlohmann::json();
    }
    int writes() const { return h.count(kSaving); }

    ShellHarness h;
    GamePage* page = nullptr;
};

TEST_F(SaveOnEventEndTest, ATapThatAsksForSeveralSavesWritesOnceWithTheStateAfterTheTap) {
    startPlaying();
    int asked = 0;
    page->signalOnShouldSaveGame.add([&] { ++asked; });

    ASSERT_TRUE(h.tap("game/roomLiving1/moverLiving2"));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(writes(), 1);
    h.wait(500);

    // A drawer opens: its status and the door's own request, two saves.
    ASSERT_TRUE(h.tap("game/actionsPanel/useButton"));
    asked = 0;
    const int before = writes();
    ASSERT_TRUE(h.tap("game/roomLiving2/itemDrawerTop"));
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(writes(), before + 1);
    const nlohmann::json game = storedGame();
    EXPECT_EQ(game["currentRoom"], "living_2");
    EXPECT_EQ(game["roomsData"]["1"]["items"]["2"]["status"], "opened");
}

TEST_F(SaveOnEventEndTest, WhatACarriedObjectDoesAfterItsSaveRequestReachesTheStoreToo) {
    startPlaying();
    h.stage->runEvent("pick-up",
                      [&] { page->roomTable->itemChampagneBottle->signalOnPickUpItem.dispatch("champagne"); });
    ASSERT_TRUE(h.tap("game/actionsPanel/bagButton"));
    ASSERT_TRUE(h.tap("game/actionsPanel/useButton"));
    const int before = writes();
    // The bottle opens (a save request), then the cork comes out.
    ASSERT_TRUE(h.tap("game/inventory/item_champagne_graph"));
    EXPECT_EQ(writes(), before + 1);
    const nlohmann::json game = storedGame();
    EXPECT_EQ(game["inventoryData"]["champagne"]["id"], "champagneopened");
    EXPECT_EQ(game["inventoryData"]["cork"]["got"], true);
}

TEST_F(SaveOnEventEndTest, RequestsAwayFromTheGamePageAreDroppedNotDeferred) {
    startPlaying();
    ASSERT_TRUE(h.tap("game/actionsPanel/settingsButton"));
    h.settle();
    const int before = writes();
    h.stage->runEvent("away", [&] { page->signalOnShouldSaveGame.dispatch(); });
    h.wait(100);
    EXPECT_EQ(writes(), before);
    // Coming back writes nothing of what was asked while away.
    ASSERT_TRUE(h.tap("config/backButton"));
    h.settle();
    EXPECT_EQ(writes(), before);
}

TEST_F(SaveOnEventEndTest, ARequestOutsideAnyEventIsWrittenAtOnce) {
    startPlaying();
    const int before = writes();
    page->signalOnShouldSaveGame.dispatch();
    EXPECT_EQ(writes(), before + 1);
}

}  // namespace
