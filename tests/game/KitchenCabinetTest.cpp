/*
 * Plays the kitchen cupboard room and checks what it logs, which labels its objects end on and
 * what it saves. Most cases are table rows that runVerbTable plays on a Cupboard; the tests after
 * the table drive longer sequences through apply and read the log, the clips and the saved record.
 * Plates, jars and baking soda sit behind three doors, so whatever touches them has to open the
 * matching door first. Reply texts are taken from KitchenCabinetReplies, not typed out here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "model/AchievementsData.h"
#include "model/RoomsData.h"
#include "support/VerbTable.h"
#include "view/items/KitchenCabinetReplies.h"
#include "view/rooms/Room_KitchenCabinet.h"

namespace R = KitchenCabinetReplies;

using testsupport::said;

namespace {

// Expected entries are listed in order, so the place of a save matters: taking a plate expects
// save, reply, pickup, save.
const std::string SAVE = "save";
const std::string CELEBRATION = "achievement:" + AchievementsData::achievementCelebrationTime;

struct Cupboard : testsupport::OneView<Room_KitchenCabinet> {
    Cupboard() { visibleUnlessTaken = true; }
};

using States = std::vector<std::pair<const char*, const char*>>;

using Row = testsupport::VerbRowOn<Cupboard>;
using testsupport::SetFirst;

// Used by the rows for things on the shelves, because the doors start closed.
const States ALL_OPEN = {{"itemDoor1", "opened"}, {"itemDoor2", "opened"}, {"itemDoor3", "opened"}};

// Columns: object, verb, carried item, starting label, expected log, label afterwards, whether the
// object is gone, states set beforehand. An empty starting label means the state of a new game:
// using itemDoor1 from there ends on opened, and from opened it ends on closed. Taken plates stay
// on the shelf, so their row ends on taken with false; the baking soda and the key leave, so
// theirs end on normal with true.
const std::vector<Row> kRows = {
    // The doors answer alike and tell no one.
    {"itemDoor1", "look", "", "", {said(R::DOOR_LOOK)}, "closed"},
    {"itemDoor1", "use", "", "", {said(R::DOOR_OPEN), SAVE}, "opened"},
    {"itemDoor1", "use", "", "opened", {said(R::DOOR_CLOSE), SAVE}, "closed"},
    {"itemDoor1", "take", "", "", {"write:cant_take*"}, "closed"},
    {"itemDoor2", "look", "", "", {said(R::DOOR_LOOK)}, "closed"},
    {"itemDoor2", "use", "", "", {said(R::DOOR_OPEN), SAVE}, "opened"},
    {"itemDoor2", "use", "", "opened", {said(R::DOOR_CLOSE), SAVE}, "closed"},
    {"itemDoor2", "talk", "", "", {"write:cant_talk*"}, "closed"},
    {"itemDoor3", "look", "", "", {said(R::DOOR_LOOK)}, "closed"},
    {"itemDoor3", "use", "", "", {said(R::DOOR_OPEN), SAVE}, "opened"},
    {"itemDoor3", "use", "", "opened", {said(R::DOOR_CLOSE), SAVE}, "closed"},
    {"itemDoor3", "item", "champagne", "", {"write:cant_do*"}, "closed"},
    // One plate a game; the stack stays.
    {"itemPlates", "look", "", "", {said(R::PLATES_LOOK)}, "normal", false, SetFirst{ALL_OPEN}},
    {"itemPlates",
     "take",
     "",
     "",
     {SAVE, said(R::PLATES_TAKE), "pickup:china", SAVE},
     "taken",
     false,
     SetFirst{ALL_OPEN}},
    {"itemPlates",
     "take",
     "",
     "",
     {said(R::PLATES_TAKEN_ALREADY)},
     "taken",
     false,
     SetFirst{{{"itemDoor1", "opened"}, {"itemPlates", "taken"}}}},
    {"itemPlates", "use", "", "", {"write:cant_use*"}, "normal", false, SetFirst{ALL_OPEN}},
    {"itemPlates", "talk", "", "", {"write:cant_talk*"}, "normal", false, SetFirst{ALL_OPEN}},
    // The jars: nothing in them, whatever the verb.
    {"itemMiscJars", "look", "", "", {said(R::JARS_LOOK)}, "normal", false, SetFirst{ALL_OPEN}},
    {"itemMiscJars", "take", "", "", {said(R::JARS_TAKE)}, "normal", false, SetFirst{ALL_OPEN}},
    {"itemMiscJars", "talk", "", "", {said(R::JARS_TALK)}, "normal", false, SetFirst{ALL_OPEN}},
    {"itemMiscJars", "use", "", "", {"write:cant_use*"}, "normal", false, SetFirst{ALL_OPEN}},
    {"itemMiscJars", "item", "coke", "", {"write:cant_do*"}, "normal", false, SetFirst{ALL_OPEN}},
    // The baking soda, in the catalogue's words.
    {"itemBakingSoda", "look", "", "", {"write:look_bakingpowder"}, "normal", false, SetFirst{ALL_OPEN}},
    {"itemBakingSoda",
     "take",
     "",
     "",
     {"write:take_bakingpowder", "pickup:bakingsoda", SAVE},
     "normal",
     true,
     SetFirst{ALL_OPEN}},
    {"itemBakingSoda", "talk", "", "", {"write:talkto_bakingpowder"}, "normal", false, SetFirst{ALL_OPEN}},
    {"itemBakingSoda", "use", "", "", {"write:cant_use*"}, "normal", false, SetFirst{ALL_OPEN}},
    {"itemCabinet", "look", "", "", {said(R::CUPBOARD_LOOK)}, "normal"},
    {"itemCabinet", "take", "", "", {"write:cant_take*"}, "normal"},
    {"itemCabinet", "use", "", "", {"write:cant_use*"}, "normal", false, SetFirst{ALL_OPEN}},
    // The key on top: out of reach but for the cork of the shaken champagne.
    {"itemToiletKey", "look", "", "", {said(R::KEY_LOOK)}, "normal"},
    {"itemToiletKey", "take", "", "", {said(R::KEY_OUT_OF_REACH)}, "normal"},
    {"itemToiletKey", "use", "", "", {said(R::KEY_OUT_OF_REACH)}, "normal"},
    {"itemToiletKey", "talk", "", "", {"write:cant_talk*"}, "normal"},
    {"itemToiletKey", "item", "champagne", "", {said(R::KEY_SHAKE_FIRST)}, "normal"},
    {"itemToiletKey", "item", "champagneopened", "", {"write:cant_reach"}, "normal"},
    {"itemToiletKey", "item", "cork", "", {"write:cant_reach"}, "normal"},
    {"itemToiletKey",
     "item",
     "champagneshook",
     "",
     {said(R::KEY_KNOCKED_DOWN), "used:champagneshook", SAVE, "pickup:toiletkey", SAVE, CELEBRATION},
     "normal",
     true},
};

}  // namespace

TEST(KitchenCabinetTest, EveryObjectAnswersEveryVerbInEveryState) { testsupport::runVerbTable(kRows); }

// Runs the pickups within one game and counts over the whole sequence, which single rows cannot
// show.
TEST(KitchenCabinetTest, OnePlateAndOneKeyAGameAndTheBakingSodaOnce) {
    Cupboard c;
    // The doors come first, or the shelves could not be tapped; a failure here stops the test, as
    // the later counts would mean nothing.
    for (const char* door : {"itemDoor1", "itemDoor2", "itemDoor3"}) ASSERT_TRUE(c.apply(door, "use"));
    std::vector<std::string> all;
    // Called after each tap. The counts of one below need a log that covers just the latest tap:
    // if it piled up, the china entry of the first take would be gathered three times.
    auto keep = [&] { all.insert(all.end(), c.s.log.begin(), c.s.log.end()); };
    for (int take = 0; take < 3; ++take) {
        ASSERT_TRUE(c.apply("itemPlates", "take"));
        keep();
        EXPECT_TRUE(c.s.tappable(c.view.itemPlates->clip())) << "the plates stay in view";
    }
    EXPECT_EQ(c.view.itemPlates->clip()->currentLabel(), "taken");
    ASSERT_TRUE(c.apply("itemBakingSoda", "take"));
    keep();
    EXPECT_FALSE(c.s.tappable(c.view.itemBakingSoda->clip())) << "the box is gone";
    ASSERT_TRUE(c.apply("itemToiletKey", "item", "champagneshook"));
    keep();
    EXPECT_FALSE(c.s.tappable(c.view.itemToiletKey->clip())) << "the key has fallen";
    EXPECT_EQ(std::count(all.begin(), all.end(), "pickup:china"), 1);
    EXPECT_EQ(std::count(all.begin(), all.end(), "pickup:bakingsoda"), 1);
    EXPECT_EQ(std::count(all.begin(), all.end(), "pickup:toiletkey"), 1);
    EXPECT_EQ(std::count(all.begin(), all.end(), CELEBRATION), 1);
    // The bottle leaves the bag before the key comes into the hand.
    auto used = std::find(all.begin(), all.end(), "used:champagneshook");
    // A search that finds nothing returns the end of the list. If the used entry were lost, it
    // would not stand before the key and the comparison would fail as well.
    auto key = std::find(all.begin(), all.end(), "pickup:toiletkey");
    EXPECT_LT(used, key);
}

// Each door is shut again before the next pair is tried, so a shelf is seen to open by its own
// door while the other two are closed.
TEST(KitchenCabinetTest, EachClosedDoorKeepsItsShelfOutOfReach) {
    const std::pair<const char*, const char*> shelves[] = {
        {"itemDoor1", "itemPlates"}, {"itemDoor2", "itemMiscJars"}, {"itemDoor3", "itemBakingSoda"}};
    Cupboard c;
    for (const auto& [door, inside] : shelves) {
        SCOPED_TRACE(door);
        EXPECT_FALSE(c.s.tappable(c.object(inside)->clip()));
        ASSERT_TRUE(c.apply(door, "use"));
        EXPECT_TRUE(c.s.tappable(c.object(inside)->clip()));
        EXPECT_TRUE(c.s.tappable(c.object(door)->clip())) << "the open door can be shut again";
        ASSERT_TRUE(c.apply(door, "use"));
        EXPECT_FALSE(c.s.tappable(c.object(inside)->clip()));
    }
    // The cupboard itself, the key on top and the arrow answer from the start.
    for (const char* f : {"itemCabinet", "itemToiletKey", "itemDoor1", "itemDoor2", "itemDoor3"})
        EXPECT_TRUE(c.s.tappable(c.object(f)->clip())) << f;
    EXPECT_TRUE(c.s.tappable(c.view.moverKitchen1->clip()));
}

TEST(KitchenCabinetTest, ANewGameAndARestoreBringEveryStateBackOnItsLabel) {
    Cupboard played;
    // Door 2 stays closed, so the record holds both door labels beside a taken plate and two
    // objects that are gone.
    for (const char* door : {"itemDoor1", "itemDoor3"}) played.apply(door, "use");
    played.apply("itemPlates", "take");
    played.apply("itemBakingSoda", "take");
    played.apply("itemToiletKey", "item", "champagneshook");
    const nlohmann::json record = played.view.getSaveData();
    EXPECT_EQ(record["id"], RoomsData::ROOMID_CUPBOARD);
    // Three doors, plates, jars, baking soda, cabinet and key make eight; the arrow is saved
    // apart, as a mover.
    EXPECT_EQ(record["items"].size(), 8u);
    EXPECT_EQ(record["movers"].size(), 1u);

    Cupboard c;
    c.view.restoreSavedData(record);
    // Items are paired by index, which relies on both views filling _allItems in the same order.
    for (std::size_t i = 0; i < c.view._allItems.size(); ++i) {
        RoomItemBase* item = c.view._allItems[i];
        RoomItemBase* was = played.view._allItems[i];
        const std::string& f = item->clip()->name();
        EXPECT_EQ(item->status(), was->status()) << f;
        EXPECT_EQ(item->visible(), was->visible()) << f;
        // Status normal is expected on frame 1 without a label lookup; opened, closed or taken on
        // the frame their label marks.
        const int frame = item->status() == "normal" ? 1 : item->clip()->frameOfLabel(item->status());
        EXPECT_EQ(item->clip()->currentFrame(), frame) << f;
    }
    EXPECT_EQ(c.view.getSaveData(), record);

    // Reset runs on the played room, where it has something to undo: open doors, a taken plate and
    // two hidden objects.
    played.view.reset();
    for (RoomItemBase* item : played.view._allItems) {
        const std::string f = item->clip()->name();
        // Searching backwards from position 0 can match at the very start alone, so this is a
        // prefix test for the three doors.
        const std::string start = f.rfind("itemDoor", 0) == 0 ? "closed" : "normal";
        EXPECT_EQ(item->status(), start) << f;
        EXPECT_EQ(item->clip()->currentFrame(), start == "normal" ? 1 : item->clip()->frameOfLabel(start)) << f;
        EXPECT_TRUE(item->visible()) << f;
    }
}
