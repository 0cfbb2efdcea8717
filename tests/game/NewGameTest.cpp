// A new game resets the game page in place: the bag, the panel, every view,
// the text box, the play timer, the hit animation and the crossword order,
// and shows the first living-room wall.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "model/PagesData.h"
#include "support/GameScreen.h"
#include "view/rooms/Room_Balcony.h"
#include "view/rooms/Room_Bathroom2.h"
#include "view/rooms/Room_Bedroom1.h"
#include "view/rooms/Room_Kitchen2.h"
#include "view/rooms/Room_Kitchen3.h"
#include "view/rooms/Room_Living1.h"
#include "view/rooms/Room_Living2.h"
#include "view/rooms/Room_Safe2.h"
#include "view/rooms/Room_Table.h"

using testsupport::GameScreen;

namespace {

class NewGameTest : public ::testing::Test {
protected:
    // A game well under way: objects got, used and changed, one selected,
    // the bag open, another view shown, an arrow off, time played, the coin
    // taken.
    void playABit() {
        s.newGame();
        GamePage& p = *s.page;
        RoomItemBase& giver = *p.roomTable->itemChampagneBottle;
        s.event([&] { giver.signalOnPickUpItem.dispatch("champagne"); });
        s.event([&] { giver.signalOnPickUpItem.dispatch("plate"); });
        s.event([&] { giver.signalOnChangeItemStatus.dispatch("plate", "shiny", true); });
        s.event([&] { giver.signalOnPickUpItem.dispatch("cork"); });
        s.event([&] { giver.signalOnItemUsed.dispatch("cork"); });
        s.event([&] { giver.signalOnPickUpItem.dispatch("lens"); });
        s.openBag();
        p.roomsManager.onShouldSwapRoom("kitchen_2", RoomsManager::DIRECTION_UP);
        p.roomLiving2->moverSafe->disable();
        p.roomKitchen3->itemCabinetDoor->setStatus("opened", false);
        p.roomBedroom1->itemSidePadlock->hidden(true);
        s.stage.advance(5000);
        s.event([&] { p.roomSafe2->signalOnCoinTaken.dispatch(); });
        s.stage.advance(100);
        p.onWriteMessage("look_door");
        ASSERT_TRUE(p.outroHitAnimation->clip()->visible());
        ASSERT_NE(p.timerManager.getCurrentTimeInSeconds(), 0u);
    }

    GameScreen s;
};

// Every view as a new game leaves it: each view's record (arrows' active
// flags with it), and each object's visibility and frame and each arrow's
// frame, which the record does not hold.
nlohmann::json viewsAtStart(GamePage& page) {
    nlohmann::json out = nlohmann::json::array();
    for (BaseRoom* room : page.all()) {
        nlohmann::json shown = nlohmann::json::array();
        for (RoomItemBase* item : room->_allItems)
            // A playing clip's frame is the clock's, not the start state's.
            shown.push_back({item->visible(), item->clip()->isPlaying() ? 0 : item->clip()->currentFrame()});
        for (BaseRoomMover* mover : room->_allMovers) shown.push_back(mover->clip()->currentFrame());
        out.push_back({room->getSaveData(), shown});
    }
    return out;
}

void newGameOn(GameScreen& screen) {
    platform::Random::instance().seed(26);
    screen.newGame();
}

TEST_F(NewGameTest, ResetsEverythingInPlaceAndShowsTheFirstWall) {
    playABit();
    GamePage& p = *s.page;
    const std::string oldOrder = p.crosswordsTiles;
    s.saves = 0;

    // The crossword order takes the first number left each time.
    platform::Random::instance().script({0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0});
    p.resetPage();

    // The bag: every object not found, back to its first id, the panel hidden.
    for (InventoryItemBase* object : p.inventory->allInventoryItems) {
        SCOPED_TRACE(object->_baseId);
        EXPECT_FALSE(object->got());
        EXPECT_FALSE(object->used());
        EXPECT_FALSE(object->visible());
        EXPECT_EQ(object->id(), object->_baseId);
    }
    EXPECT_EQ(p.inventory->getItemByItemId("plate").status(), "rusty");
    EXPECT_FALSE(p.inventory->isShown());
    // The panel: look, nothing selected, the bag button closed.
    EXPECT_EQ(p.actionsPanel->currentAction(), "look");
    EXPECT_EQ(p.actionsPanel->currentItem(), "none");
    EXPECT_FALSE(p.actionsPanel->inventoryOpened());
    EXPECT_EQ(p.actionsPanel->bagButton->clip()->currentLabel(), "closed");
    EXPECT_EQ(p.actionsPanel->lookButton->clip()->currentLabel(), "selected");
    EXPECT_EQ(p.actionsPanel->itemButton->items()->currentFrame(), 1);
    // The views: their objects and arrows at their start.
    EXPECT_EQ(p.roomKitchen3->itemCabinetDoor->status(), "closed");
    EXPECT_FALSE(p.roomBedroom1->itemSidePadlock->hidden());
    EXPECT_TRUE(p.roomBedroom1->itemSidePadlock->visible());
    EXPECT_TRUE(p.roomLiving2->moverSafe->isActive());
    // The text box, the timer, the hit animation.
    EXPECT_EQ(s.shown(), "");
    EXPECT_EQ(p.timerManager.getCurrentTimeInSeconds(), 0u);
    s.stage.advance(3000);
    EXPECT_EQ(p.timerManager.getCurrentTimeInSeconds(), 0u);
    EXPECT_FALSE(p.outroHitAnimation->clip()->visible());
    EXPECT_EQ(p.outroHitAnimation->clip()->currentFrame(), 1);
    // A new crossword order, handed to the sheet and the tiles.
    EXPECT_EQ(p.crosswordsTiles, "1,2,3,4,5,6,7");
    EXPECT_NE(p.crosswordsTiles, oldOrder);
    EXPECT_EQ(p.roomBathroom2->tilesSolution, "1,2,3,4,5,6,7");
    for (int k = 0; k < 7; ++k) EXPECT_EQ(p.overlayCrossword->numbers[k]->currentFrame(), k + 1);
    // The first wall slides in from the right (the save requests of the
    // reset reach a main class that drops them); the view shown slides away.
    EXPECT_EQ(p.roomsManager.getCurrentRoomId(), "living_1");
    EXPECT_GE(s.saves, 1);
    EXPECT_TRUE(p.roomLiving1->clip()->visible());
    EXPECT_FALSE(p.roomKitchen2->clip()->visible());
    EXPECT_FLOAT_EQ(p.roomLiving1->clip()->x(), 0);
    // The ending did not go on behind the reset.
    EXPECT_TRUE(s.pageRequests.empty());
}

// Every object moved off its start (a status no object has, its frame, taken
// and hidden turned over, every arrow off): a new game brings every view back
// to the start its objects are built in, so an object whose reset forgets
// any part of its start state fails here.
TEST_F(NewGameTest, ANewGameAfterEverythingChangedEqualsAPageJustBuilt) {
    platform::Random::instance().seed(26);
    GameScreen fresh;
    // Two start apart from their build: only a new game gives the balcony's
    // birds their roles and closes the side trunk.
    fresh.page->roomBalcony->reset();
    fresh.page->roomBedroom1->itemSideChest->reset();
    const nlohmann::json start = viewsAtStart(*fresh.page);

    newGameOn(s);
    for (BaseRoom* room : s.page->all()) {
        for (RoomItemBase* item : room->_allItems) {
            s.event([&] {
                item->setStatus("played", false);
                item->taken(!item->taken());
                item->hidden(!item->hidden());
                item->clip()->gotoAndStop(item->clip()->totalFrames());
            });
        }
        for (BaseRoomMover* mover : room->_allMovers) mover->disable();
    }
    ASSERT_NE(viewsAtStart(*s.page), start);
    newGameOn(s);
    const nlohmann::json after = viewsAtStart(*s.page);
    EXPECT_EQ(after.dump(), start.dump()) << "what differs: " << nlohmann::json::diff(start, after).dump(1);
}

TEST_F(NewGameTest, ANewGameWhileTheFirstWallIsShownSlidesItOutAndInAgain) {
    s.newGame();
    s.stage.advance(500);
    s.page->resetPage();
    s.stage.advance(500);
    EXPECT_TRUE(s.page->roomLiving1->clip()->visible());
    EXPECT_FLOAT_EQ(s.page->roomLiving1->clip()->x(), 0);
}

}  // namespace
