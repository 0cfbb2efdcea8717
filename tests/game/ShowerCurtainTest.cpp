/*
 * Checks the close-up of the shower curtain, first as a view of its own and then within the whole
 * game page. A table gives the log entries and the label expected for each verb on the rings;
 * further tests cover taps, saved records and the declared statuses. The last test follows the
 * link between two rooms: putting out the fire in one frees the rings in the other, and taking the
 * rings removes the curtain from both.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/RoomsData.h"
#include "support/GameScreen.h"
#include "support/VerbTable.h"
#include "view/items/ShowerCurtainReplies.h"
#include "view/rooms/Room_Bathroom1.h"
#include "view/rooms/Room_ShowerCurtain.h"

using testsupport::said;
using namespace ShowerCurtainReplies;

namespace {

using View = testsupport::OneView<Room_ShowerCurtain>;
using Row = testsupport::VerbRow<Room_ShowerCurtain>;

// Writes into the same log as the pickup and the save, so the row can check that the signal comes
// after both.
void hearRings(View& v) {
    v.view.signalOnRingsTaken.add([&v] { v.s.log.push_back("ringsTaken"); });
}
// Taking the rings has to mark the curtain as taken too, although the curtain itself never accepts
// a tap.
void curtainGoesWithThem(View& v) {
    EXPECT_TRUE(v.view.itemCurtain->taken());
    EXPECT_FALSE(v.view.itemCurtain->visible());
}

// The rings start as "normal", where taking them is refused. Only "pickable" lets the same verb
// lead to the pickup, the save and the signal, in that order.
const std::vector<Row> kRows = {
    {"itemRings", "look", "", "", {said(RINGS_LOOK)}, "normal"},
    {"itemRings", "look", "", "pickable", {said(RINGS_LOOK)}, "pickable"},
    {"itemRings", "take", "", "", {"write:cant_take*"}, "normal"},
    {"itemRings",
     "take",
     "",
     "pickable",
     {said(RINGS_TAKE), "pickup:rings", "save", "ringsTaken"},
     "pickable",
     true,
     hearRings,
     curtainGoesWithThem},
    {"itemRings", "use", "", "pickable", {"write:cant_use*"}, "pickable"},
    {"itemRings", "talk", "", "", {"write:cant_talk*"}, "normal"},
    {"itemRings", "item", "extinguisher", "", {"write:cant_do*"}, "normal"},
};

}  // namespace

TEST(ShowerCurtainTest, EveryObjectAnswersEveryVerbInEveryState) { testsupport::runVerbTable(kRows); }

TEST(ShowerCurtainTest, TheCurtainTakesNoTapsAndTheArrowLeadsBackUp) {
    View v;
    for (const char* status : {"normal", "gone"}) {
        v.view.itemCurtain->status(status);
        EXPECT_FALSE(v.s.tappable(v.view.itemCurtain->clip())) << status;
    }
    // Drops whatever was logged so far, so that the swap must be the only effect of the tap.
    v.s.log.clear();
    ASSERT_TRUE(v.s.tap(v.view.moverBathroom1->clip()));
    EXPECT_EQ(v.s.log, (std::vector<std::string>{"swap:" + RoomsData::ROOMID_TOILET_1 + ":2"}));
}

TEST(ShowerCurtainTest, ASavedCloseUpComesBackOnItsLabelsAndANewGameHangsTheCurtainAgain) {
    nlohmann::json record;
    {
        View played;
        played.view.itemCurtain->status("gone");
        played.view.itemRings->status("pickable");
        record = played.view.getSaveData();
    }
    View v;
    v.view.restoreSavedData(record);
    testsupport::expectOnTheirLabels(v.view, {"pickable", "gone"});
    EXPECT_EQ(v.view.getSaveData(), record);
    // Taking the rings hides them and the curtain, so the reset has to bring back visibility as
    // well as the labels.
    ASSERT_TRUE(v.apply(v.view.itemRings, "take"));
    v.view.reset();
    testsupport::expectOnTheirLabels(v.view, {"normal", "normal"});
    for (RoomItemBase* item : v.view._allItems) EXPECT_TRUE(item->visible()) << item->clip()->name();
}

TEST(ShowerCurtainTest, EveryStatusARestoreCanGoToIsDeclaredAndDrawn) {
    const std::vector<std::pair<const char*, std::vector<const char*>>> statuses = {
        {"itemRings", {"normal", "pickable"}},
        {"itemCurtain", {"normal", "gone"}},
    };
    testsupport::expectEveryStatusRestoresToItsLabel<Room_ShowerCurtain>(statuses);
    testsupport::expectLabelsDeclaredAndDrawn<Room_ShowerCurtain>(statuses);
}

// Through the game page: the fire put out below frees the rings above, and
// taking them clears what is left of the curtain below.
TEST(ShowerCurtainTest, TheRingsComeFreeWithTheFireOutAndTakeTheCurtainRemainsAway) {
    testsupport::GameScreen s;
    s.newGame();
    GamePage& page = *s.page;
    // Starts with the fire already burning, so the steps that light it need not be played.
    page.roomBathroom1->itemShowerCurtain->status("fireLoop");
    page.roomsManager.onShouldSwapRoom(RoomsData::ROOMID_TOILET_1, RoomsManager::DIRECTION_DOWN);
    s.stage.advance(600);
    page.inventory->onItemPickedUp("extinguisher");
    page.actionsPanel->setSelectedItem("extinguisher", "extinguisher", false);
    s.tap(page.roomBathroom1->itemShowerCurtain->clip());
    s.stage.advance(1000);
    EXPECT_EQ(page.roomShowerCurtain->itemCurtain->clip()->currentLabel(), "gone");
    EXPECT_EQ(page.roomShowerCurtain->itemRings->clip()->currentLabel(), "pickable");
    // The fire is out, but the remains stay in view in this room until the rings are taken.
    EXPECT_TRUE(page.roomBathroom1->itemShowerCurtain->visible());

    page.roomsManager.onShouldSwapRoom(RoomsData::ROOMID_TOILET_UP, RoomsManager::DIRECTION_DOWN);
    // Gives the room change time to run before the next verb and tap.
    s.stage.advance(600);
    s.chooseVerb("take");
    s.tap(page.roomShowerCurtain->itemRings->clip());
    EXPECT_FALSE(page.roomShowerCurtain->itemRings->visible());
    EXPECT_FALSE(page.roomShowerCurtain->itemCurtain->visible());
    EXPECT_TRUE(page.roomBathroom1->itemShowerCurtain->taken());
    EXPECT_FALSE(page.roomBathroom1->itemShowerCurtain->visible());
    EXPECT_EQ(page.actionsPanel->currentItem(), "rings");
}
