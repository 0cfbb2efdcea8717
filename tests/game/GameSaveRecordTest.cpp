// The saved game: a short scripted game leaves the "game_data" kept in
// tests/game/golden/game_data.json, and a new app started on that store
// comes back with the same views, objects, bag, selection, verb, play time
// and crossword order.
//
// When the game's objects change on purpose (a wing lands, a start state
// moves), refresh the golden file with ORVENNE_UPDATE_GOLDEN=1 and read its
// diff before committing it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "model/RoomsData.h"
#include "platform/LocalStore.h"
#include "platform/Random.h"
#include "support/RestoredRecord.h"
#include "support/ShellHarness.h"
#include "view/pages/GamePage.h"
#include "view/pages/MenuPage.h"
#include "view/rooms/Room_Bathroom2.h"
#include "view/rooms/Room_Living2.h"

using nlohmann::json;
using testsupport::ShellHarness;

namespace {

const std::string kGolden = std::string(ORVENNE_SOURCE_DIR) + "/tests/game/golden/game_data.json";

class GameSaveRecordTest : public ::testing::Test {
protected:
    void SetUp() override { platform::Random::instance().seed(2026); }
    void TearDown() override { platform::Random::instance().seed(0x5eed); }

    GamePage& page() { return *h.game->gamePage; }
    InventoryItemBase& carried(const std::string& id) { return page().inventory->getItemByItemId(id); }
    // What a view's object hands over, as the wings' objects will.
    void handOver(const std::string& id) {
        h.stage->runEvent("hand over", [&] { page().roomLiving2->itemDrawerTop->signalOnPickUpItem.dispatch(id); });
    }

    // A first run in English: a few rooms, a drawer, three objects in the
    // bag, two of them changed, one selected, a few seconds of play.
    void playTheScript() {
        h.start();
        ASSERT_TRUE(h.playNewGameInEnglish());
        ASSERT_TRUE(h.tap("game/roomLiving1/moverLiving2"));
        h.wait(500);
        ASSERT_TRUE(h.tap("game/actionsPanel/useButton"));
        ASSERT_TRUE(h.tap("game/roomLiving2/itemDrawerTop"));
        handOver("champagne");
        handOver("plate");
        handOver("rings");
        h.stage->runEvent("shine", [&] {
            page().roomLiving2->itemDrawerTop->signalOnChangeItemStatus.dispatch("plate", "shiny", false);
        });
        ASSERT_TRUE(h.tap("game/actionsPanel/bagButton"));
        ASSERT_TRUE(h.tap("game/actionsPanel/useButton"));
        ASSERT_TRUE(h.tap("game/inventory/item_rings_graph"));
        h.wait(6000);
        ASSERT_TRUE(h.tap("game/actionsPanel/takeButton"));
        ASSERT_TRUE(h.tap("game/inventory/item_champagne_graph"));
        ASSERT_TRUE(h.tap("game/actionsPanel/bagButton"));
        ASSERT_TRUE(h.tap("game/roomLiving2/moverLiving1"));
        h.wait(500);
        EXPECT_TRUE(h.stage->errors().empty());
    }

    json storedGame() {
        auto store = platform::LocalStore::open("pmor2sd1");
        const json* game = store->get("game_data");
        return game ? *game : json();
    }

    ShellHarness h;
};

TEST_F(GameSaveRecordTest, AShortGameLeavesTheGoldenRecord) {
    playTheScript();
    const json saved = storedGame();
    if (std::getenv("ORVENNE_UPDATE_GOLDEN")) {
        std::ofstream(kGolden) << saved.dump(1) << "\n";
        GTEST_SKIP() << "wrote " << kGolden;
    }
    std::ifstream in(kGolden);
    ASSERT_TRUE(in) << "no golden record at " << kGolden;
    const json golden = json::parse(in);
    EXPECT_EQ(saved, golden) << "the saved game differs from " << kGolden
                             << "; refresh it with ORVENNE_UPDATE_GOLDEN=1 if the change is meant";

    // The parts the script set, spelled out.
    EXPECT_EQ(saved["currentRoom"], "living_1");
    EXPECT_EQ(saved["actionPanel"], (json{{"currentItem", "champagne"}, {"currentAction", "item"}}));
    EXPECT_EQ(saved["inventoryData"]["plate"]["id"], "plateshiny");
    EXPECT_EQ(saved["inventoryData"]["rings"]["id"], "chain");
    EXPECT_EQ(saved["inventoryData"]["rings"]["descriptionId"], "inventory_item_chain");
    EXPECT_EQ(saved["roomsData"]["1"]["items"]["2"]["status"], "opened");
    EXPECT_EQ(saved["roomsData"].size(), RoomsData::ROOM_COUNT);
    EXPECT_EQ(saved["inventoryData"].size(), 55u);
    EXPECT_EQ(saved["timerCounter"], 7);
}

TEST_F(GameSaveRecordTest, ANewAppOnTheStoreComesBackAsItWasLeft) {
    playTheScript();
    const json saved = storedGame();
    const std::string order = page().crosswordsTiles;

    h.restart();
    ASSERT_EQ(h.currentPage(), "menu");
    EXPECT_TRUE(h.game->menuPage->resumeGameButton->enabled());
    EXPECT_FALSE(h.logged("could not be restored"));
    // Everything the record holds, as it was written.
    EXPECT_EQ(page().getSaveData(), testsupport::restoredRecord(saved));

    // The views: the one left shown, the drawer open.
    EXPECT_EQ(page().roomsManager.getCurrentRoomId(), "living_1");
    EXPECT_EQ(page().roomLiving2->itemDrawerTop->clip()->currentLabel(), "opened");
    // The bag: the three objects in it, two in their changed states.
    for (const char* id : {"champagne", "plateshiny", "chain"}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(carried(id).got());
        EXPECT_TRUE(carried(id).visible());
    }
    EXPECT_FALSE(carried("cork").got());
    EXPECT_FALSE(page().inventory->isShown());
    // The selection and the verb, with the use-item line.
    EXPECT_EQ(page().actionsPanel->currentItem(), "champagne");
    EXPECT_EQ(page().actionsPanel->currentAction(), "item");
    EXPECT_EQ(page().actionsPanel->itemButton->items()->currentLabel(), "champagne");
    // The crossword order on the sheet and in the tiles.
    EXPECT_EQ(page().crosswordsTiles, order);
    EXPECT_EQ(page().roomBathroom2->tilesSolution, order);
    for (int place = 1; place <= 7; ++place) {
        const int tile = order[static_cast<std::size_t>(2 * (place - 1))] - '0';
        EXPECT_EQ(page().overlayCrossword->numbers[static_cast<std::size_t>(tile - 1)]->currentFrame(), place);
    }
    // The play time goes on from where it was once the game shows.
    EXPECT_EQ(page().timerManager.getCurrentTimeInSeconds(), 7u);
    ASSERT_TRUE(h.tap("menu/resumeGameButton"));
    h.settle();
    ASSERT_EQ(h.currentPage(), "game");
    EXPECT_EQ(page().overlaysManager.currentOverlay(), nullptr);  // no opening text after a restart
    h.wait(3000);
    EXPECT_GE(page().timerManager.getCurrentTimeInSeconds(), 10u);
}

TEST_F(GameSaveRecordTest, SavingTwiceWithNothingChangedGivesEqualRecords) {
    playTheScript();
    page().timerManager.pause();
    EXPECT_EQ(page().getSaveData(), page().getSaveData());
}

}  // namespace
