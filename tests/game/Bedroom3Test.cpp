/*
 * Checks the bedroom wall with the bed, the doll under its sheet and the door to the living room.
 * A table covers single actions, and further tests follow the links between items: the second
 * sheet corner uncovers the doll, the door covers or frees an arrow, and the first corner tells
 * its status through a signal. The closing tests reset the room and restore it from saved records,
 * checking that labels, the doll's hidden and taken state and the signals come out right.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/RoomsData.h"
#include "support/VerbTable.h"
#include "view/items/Bedroom3Replies.h"
#include "view/rooms/Room_Bedroom3.h"

using testsupport::said;
using namespace Bedroom3Replies;

namespace {

using View = testsupport::OneView<Room_Bedroom3>;
using Row = testsupport::VerbRow<Room_Bedroom3>;

// The first corner's status as room_2's copy of the bed hears it.
void hearCorner1(View& v) {
    // Signals reach the log only for rows that pass this as their setup. The prefix keeps the
    // status apart from other entries, so lifting the corner reads "save", then "corner1:up".
    v.view.signalOnCorner1ChangeStatus.add([&v](const std::string& s) { v.s.log.push_back("corner1:" + s); });
}
// These two run after a row's action, because the doll's visibility leaves no entry in the log.
void dollShown(View& v) { EXPECT_TRUE(v.view.itemDoll->visible()) << "the doll lies uncovered"; }
void dollHidden(View& v) { EXPECT_FALSE(v.view.itemDoll->visible()) << "the sheet covers the doll"; }
// Uncovers the doll without touching the corner, so a doll row tests its own answer and not the
// corner's.
void dollUncovered(View& v) { v.view.itemDoll->hidden(false); }

// The columns are item, verb, thing applied, start status, expected log, status afterwards, then
// optionally taken, setup and check. The second corner does not change the doll's status, so its
// rows need the check at the end. Its lowering row starts from "up" with the doll uncovered by the
// setup; otherwise the doll would already be hidden and the check would prove nothing.
const std::vector<Row> kRows = {
    {"itemDoor", "look", "", "", {"write:look_door"}, "opened"},
    {"itemDoor", "use", "", "", {"write:use_openeddoor", "save", "save"}, "closed"},
    {"itemDoor", "use", "", "closed", {"write:use_closeddoor", "save", "save"}, "opened"},
    {"itemDoor", "look", "", "closed", {"write:look_door"}, "closed"},
    {"itemDoor", "take", "", "", {"write:cant_take*"}, "opened"},
    {"itemDoor", "talk", "", "", {"write:cant_talk*"}, "opened"},
    {"itemDoor", "item", "toiletkey", "closed", {"write:cant_do*"}, "closed"},
    {"itemPillow", "look", "", "", {"write:look_pillow"}, "normal"},
    {"itemPillow", "use", "", "", {"write:use_pillow"}, "normal"},
    {"itemPillow", "take", "", "", {"write:cant_take*"}, "normal"},
    {"itemPillow", "talk", "", "", {"write:cant_talk*"}, "normal"},
    {"itemBedsheet", "look", "", "", {"write:look_sheets"}, "normal"},
    {"itemBedsheet", "use", "", "", {"write:cant_use*"}, "normal"},
    {"itemBedsheet", "take", "", "", {"write:cant_take*"}, "normal"},
    // Lifting a corner writes nothing: the text of the answer before stays.
    {"itemBedsheetCorner1", "look", "", "", {"write:look_sheets"}, "normal"},
    {"itemBedsheetCorner1", "use", "", "", {"save", "corner1:up"}, "up", false, hearCorner1},
    {"itemBedsheetCorner1", "use", "", "up", {"save", "corner1:normal"}, "normal", false, hearCorner1},
    {"itemBedsheetCorner1", "look", "", "up", {"write:look_sheets"}, "up"},
    {"itemBedsheetCorner1", "take", "", "", {"write:cant_take*"}, "normal"},
    {"itemBedsheetCorner2", "look", "", "", {"write:look_sheets"}, "normal"},
    {"itemBedsheetCorner2", "use", "", "", {"save"}, "up", false, nullptr, dollShown},
    {"itemBedsheetCorner2", "use", "", "up", {"save"}, "normal", false, dollUncovered, dollHidden},
    {"itemBedsheetCorner2", "item", "knife", "", {"write:cant_do*"}, "normal", false, nullptr, dollHidden},
    {"itemDoll", "look", "", "", {"write:look_doll"}, "normal", false, dollUncovered},
    {"itemDoll", "take", "", "", {"write:take_doll", "pickup:doll", "save"}, "normal", true, dollUncovered},
    {"itemDoll", "use", "", "", {"write:cant_use*"}, "normal", false, dollUncovered},
    {"itemSwitch", "look", "", "", {said(SWITCH_LOOK)}, "normal"},
    {"itemSwitch", "use", "", "", {said(SWITCH_USE)}, "normal"},
    {"itemSwitch", "take", "", "", {"write:cant_take*"}, "normal"},
    {"itemPoster", "look", "", "", {said(POSTER_LOOK)}, "normal"},
    {"itemPoster", "take", "", "", {said(POSTER_TAKE)}, "normal"},
    {"itemPoster", "use", "", "", {said(POSTER_USE)}, "normal"},
    {"itemPoster", "talk", "", "", {said(POSTER_TALK)}, "normal"},
    {"itemPoster", "item", "knife", "", {said(POSTER_USE)}, "normal"},
};

}  // namespace

// Statuses named in a row are set for that row alone: the doll rows uncover the doll themselves
// instead of relying on the corner rows above them.
TEST(Bedroom3Test, EveryObjectAnswersEveryVerbInEveryState) { testsupport::runVerbTable(kRows); }

TEST(Bedroom3Test, TheSecondCornerUncoversTheDollUntilItIsTaken) {
    View v;
    Room_Bedroom3& r = v.view;
    // The doll must not be found by tapping through the sheet.
    EXPECT_FALSE(v.s.tappable(r.itemDoll->clip())) << "under the sheet";
    ASSERT_TRUE(v.apply(r.itemBedsheetCorner2, "use"));
    EXPECT_EQ(r.itemBedsheetCorner2->clip()->currentLabel(), "up");
    ASSERT_TRUE(v.apply(r.itemDoll, "take"));
    // The log holds the take alone; the save from lifting the corner is already gone.
    EXPECT_EQ(v.s.log, (std::vector<std::string>{"write:take_doll", "pickup:doll", "save"}));
    // Lowered and lifted again, the corner shows nothing more.
    ASSERT_TRUE(v.apply(r.itemBedsheetCorner2, "use"));
    // The first of these two uses lowers the corner and the second lifts it. Lifting is what
    // uncovers the doll, so it is the step that could wrongly bring a taken doll back.
    ASSERT_TRUE(v.apply(r.itemBedsheetCorner2, "use"));
    EXPECT_FALSE(r.itemDoll->visible());
    EXPECT_TRUE(r.itemDoll->taken());
    EXPECT_FALSE(v.s.tappable(r.itemDoll->clip()));
}

TEST(Bedroom3Test, TheBathroomDoorSeenFromHereTakesNoTapsOpenOrShut) {
    View v;
    // Setting the status directly is needed here, since the side door cannot be tapped. "opened"
    // comes last, and the label check after the loop relies on that.
    for (const char* status : {"normal", "opened"}) {
        v.view.itemSideDoor->status(status);
        EXPECT_TRUE(v.view.itemSideDoor->visible());
        EXPECT_FALSE(v.s.tappable(v.view.itemSideDoor->clip())) << status;
    }
    EXPECT_EQ(v.view.itemSideDoor->clip()->currentLabel(), "opened");
}

TEST(Bedroom3Test, TheDoorToTheLivingRoomCoversItsArrowOnlyWhileShut) {
    View v;
    Room_Bedroom3& r = v.view;
    EXPECT_TRUE(v.s.tappable(r.moverLiving4->clip())) << "the door starts open";
    // The door starts on "opened", so one use shuts it and lays it over the arrow. The second use
    // below frees the arrow again.
    ASSERT_TRUE(v.apply(r.itemDoor, "use"));
    EXPECT_FALSE(v.s.tappable(r.moverLiving4->clip()));
    ASSERT_TRUE(v.apply(r.itemDoor, "use"));
    // A plain tap is compared with the whole log, so the entries of the last door use are cleared
    // first.
    v.s.log.clear();
    ASSERT_TRUE(v.s.tap(r.moverLiving4->clip()));
    EXPECT_EQ(v.s.log, (std::vector<std::string>{"swap:" + RoomsData::ROOMID_LIVING_4 + ":3"}));
    // The casts give the braced list a single element type, which a range-for over it requires.
    // These two arrows do not depend on the door.
    for (BaseRoomMover* mover :
         {static_cast<BaseRoomMover*>(r.moverBedroom2), static_cast<BaseRoomMover*>(r.moverBedroom4)})
        EXPECT_TRUE(v.s.tappable(mover->clip())) << mover->clip()->name();
}

TEST(Bedroom3Test, ANewGameOpensTheDoorAndCoversTheDollAgain) {
    View v;
    Room_Bedroom3& r = v.view;
    // Moves each changeable item off its start. The second corner has to go up before the doll can
    // be taken.
    v.apply(r.itemDoor, "use");
    v.apply(r.itemBedsheetCorner1, "use");
    v.apply(r.itemBedsheetCorner2, "use");
    v.apply(r.itemDoll, "take");
    r.itemSideDoor->status("opened");
    // Drops what the play wrote, so that the next comparison sees the reset by itself.
    v.s.log.clear();
    r.reset();
    EXPECT_EQ(v.s.log, (std::vector<std::string>{"save"})) << "the door's start status alone asks for a save";
    // Nine labels in the order of the room's items, the door first. It is the one item here that
    // does not start on "normal".
    testsupport::expectOnTheirLabels(
        r, {"opened", "normal", "normal", "normal", "normal", "normal", "normal", "normal", "normal"});
    // Both flags have to go back. Lifting the corner cleared hidden and the take set taken;
    // undoing just the second would leave the doll lying in view on a lowered sheet.
    EXPECT_TRUE(r.itemDoll->hidden());
    EXPECT_FALSE(r.itemDoll->taken());
    EXPECT_FALSE(r.itemDoll->visible());
}

TEST(Bedroom3Test, ASavedWallComesBackStraightToEveryLabel) {
    struct Snapshot {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing and work on
        // the view they are given.
        void (*play)(View&);
    };
    const Snapshot snapshots[] = {
        {"both corners up, doll uncovered, door shut",
         [](View& v) {
             v.apply(v.view.itemBedsheetCorner1, "use");
             v.apply(v.view.itemBedsheetCorner2, "use");
             v.apply(v.view.itemDoor, "use");
             v.view.itemSideDoor->status("opened");
         }},
        {"doll taken, corner 2 down again",
         [](View& v) {
             v.apply(v.view.itemBedsheetCorner2, "use");
             v.apply(v.view.itemDoll, "take");
             // With the corner lowered again its label is the starting one, so nothing but the
             // doll's own record tells that it was taken.
             v.apply(v.view.itemBedsheetCorner2, "use");
         }},
    };
    for (const Snapshot& snap : snapshots) {
        SCOPED_TRACE(snap.name);
        nlohmann::json record;
        std::vector<std::string> statuses;
        // Neither value can be read from the doll's label, which is "normal" in both snapshots.
        // The first expects visible and not taken, the second the reverse.
        bool dollShown = false, dollTaken = false;
        {
            View played;
            snap.play(played);
            record = played.view.getSaveData();
            statuses = testsupport::statusesOf(played.view);
            dollShown = played.view.itemDoll->visible();
            dollTaken = played.view.itemDoll->taken();
        }
        EXPECT_EQ(record["id"], RoomsData::ROOMID_BEDROOM_3);
        View v;
        std::vector<std::string> heard;
        // The listener is attached before the restore; attached afterwards, it would stay empty
        // whatever the restore sent.
        v.view.signalOnCorner1ChangeStatus.add([&](const std::string& s) { heard.push_back(s); });
        v.view.restoreSavedData(record);
        EXPECT_TRUE(heard.empty()) << "a restore tells room_2 nothing: its copy has its own record";
        testsupport::expectOnTheirLabels(v.view, statuses);
        EXPECT_EQ(v.view.itemDoll->visible(), dollShown);
        EXPECT_EQ(v.view.itemDoll->taken(), dollTaken);
        // Saving again must reproduce the record, which also covers fields that the checks above
        // do not name.
        EXPECT_EQ(v.view.getSaveData(), record);
    }
}

TEST(Bedroom3Test, EveryStatusARestoreCanGoToIsDeclaredAndDrawn) {
    // Lists the items with more than one status. A status added to one of them has to be added
    // here too, or neither check below will try it.
    const std::vector<std::pair<const char*, std::vector<const char*>>> statuses = {
        {"itemDoor", {"opened", "closed"}},
        {"itemBedsheetCorner1", {"normal", "up"}},
        {"itemBedsheetCorner2", {"normal", "up"}},
        {"itemSideDoor", {"normal", "opened"}},
    };
    testsupport::expectEveryStatusRestoresToItsLabel<Room_Bedroom3>(statuses);
    testsupport::expectLabelsDeclaredAndDrawn<Room_Bedroom3>(statuses);
}
