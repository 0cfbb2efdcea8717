// The links between views, on the real game page: each view signal is fired
// as its view would fire it, and every copy it keeps in step in another view
// must take its status, be shown or hidden in the order given, with the
// sunbeam recomputed after the rows that steer the light.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "model/AchievementsData.h"
#include "model/RoomsData.h"
#include "support/GameScreen.h"
#include "view/items/Living3Items.h"
#include "view/rooms/Room_Balcony.h"
#include "view/rooms/Room_Bathroom1.h"
#include "view/rooms/Room_Bedroom1.h"
#include "view/rooms/Room_Bedroom2.h"
#include "view/rooms/Room_Bedroom3.h"
#include "view/rooms/Room_Bedroom4.h"
#include "view/rooms/Room_BehindWashingMachine.h"
#include "view/rooms/Room_Kitchen1.h"
#include "view/rooms/Room_Kitchen2.h"
#include "view/rooms/Room_Kitchen3.h"
#include "view/rooms/Room_Living1.h"
#include "view/rooms/Room_Living2.h"
#include "view/rooms/Room_Living3.h"
#include "view/rooms/Room_Living4.h"
#include "view/rooms/Room_Safe1.h"
#include "view/rooms/Room_ShowerCurtain.h"

namespace {

// What a link leaves on one object of a view.
enum class Kind {
    Status,     // the status, shown by its label
    Shown,      // hidden flag cleared and on screen
    Hidden,     // hidden flag set
    Invisible,  // off screen with its hidden flag untouched
    Taken,      // marked taken, so off screen
    Perched,    // a bird shown still in its perched pose, at its perch
};

// One expected result of a link on one object. The status text is read for Kind::Status and left
// empty for the other kinds, whose checks in the test need no value.
struct Effect {
    std::string room;
    std::string object;  // the field, which is also the art child's name
    Kind kind;
    std::string status = "";
};

// One row of the table. The rows are brace-initialised by position, so the order of these fields
// is part of how the table is written, and a new field belongs at the end with a default. The
// functions take the page as an argument because the table outlives no particular game: each test
// passes in the page of its own fixture. A null before means the row needs no preparation.
struct LinkCase {
    std::string name;
    std::function<void(GamePage&)> fire;
    std::vector<Effect> effects;
    bool recompute;
    // State the link reads, set before the signal.
    std::function<void(GamePage&)> before = nullptr;
};

// Cases print by their names.
void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

// Searches the page's rooms for the id. A miss is recorded as a non-fatal failure and gives null,
// so the test goes on running and the caller has to check the result.
BaseRoom* roomOf(GamePage& page, const std::string& id) {
    for (BaseRoom* room : page.roomsManager.rooms())
        if (room->id() == id) return room;
    ADD_FAILURE() << "no view " << id;
    return nullptr;
}

// "balconyView/itemViolet": a copy that the window's balcony holds outside the view's list.
RoomItemBase* balconyCopyOf(GamePage& page, const std::string& name) {
    // The clips carry bare names, while the table writes them with the "balconyView/" prefix. The
    // prefix is put back before comparing, so "balconyView/itemViolet" matches the clip named
    // "itemViolet". A further copy in this window has to be added to this list before a row can
    // name it.
    Item_BalconyView& window = *page.roomLiving3->balconyView;
    for (RoomItemBase* copy :
         {static_cast<RoomItemBase*>(window.itemBirdPerched), static_cast<RoomItemBase*>(window.itemPlantHolder),
          static_cast<RoomItemBase*>(window.itemViolet)})
        if ("balconyView/" + copy->clip()->name() == name) return copy;
    ADD_FAILURE() << "no copy " << name;
    return nullptr;
}

// Turns a row's room and object names into the live object. A slash in the name sends the search
// to the window's balcony, and the room id then serves just for labels and messages. Other names
// are looked up among the room's items by clip name. An unknown room adds two failures, one from
// roomOf and one from here, and gives null.
RoomItemBase* objectOf(GamePage& page, const std::string& room, const std::string& name) {
    if (name.find('/') != std::string::npos) return balconyCopyOf(page, name);
    BaseRoom* view = roomOf(page, room);
    if (view)
        for (RoomItemBase* item : view->_allItems)
            if (item->clip()->name() == name) return item;
    ADD_FAILURE() << "no object " << name << " in " << room;
    return nullptr;
}

// These three builders cover the common kinds. The rare ones (Invisible, Taken and Perched) are
// spelled out as braces in their rows.
Effect status(const std::string& room, const std::string& object, const std::string& value) {
    return {room, object, Kind::Status, value};
}
Effect shown(const std::string& room, const std::string& object) { return {room, object, Kind::Shown}; }
Effect hidden(const std::string& room, const std::string& object) { return {room, object, Kind::Hidden}; }

// Builds the table, one row for each signal and value to be tried. Effects stand in the order in
// which the links are expected to set them. A row with no effects concerns the beam alone. Where a
// copy could already hold the expected value, before gives it another one first: PlateBackRusty
// sets "none", so that finding "rusty" afterwards proves the signal did it.
std::vector<LinkCase> linkCases() {
    using P = GamePage;
    // Short names keep the rows readable. The effects copy these strings, and the row functions
    // capture nothing, so the table stays valid after this function has returned.
    const std::string l1 = RoomsData::ROOMID_LIVING_1, l2 = RoomsData::ROOMID_LIVING_2, l3 = RoomsData::ROOMID_LIVING_3,
                      l4 = RoomsData::ROOMID_LIVING_4, k1 = RoomsData::ROOMID_KITCHEN_1,
                      k2 = RoomsData::ROOMID_KITCHEN_2, k3 = RoomsData::ROOMID_KITCHEN_3,
                      r1 = RoomsData::ROOMID_BEDROOM_1, r2 = RoomsData::ROOMID_BEDROOM_2,
                      r3 = RoomsData::ROOMID_BEDROOM_3, t1 = RoomsData::ROOMID_TOILET_1,
                      tu = RoomsData::ROOMID_TOILET_UP;
    return {
        // The clock of the entrance wall.
        {"ClockDoorOpened",
         [](P& p) { p.roomLiving1->signalOnClockDoorOpened.dispatch(); },
         {status(l2, "itemSideClockDoor", "opened")},
         false},
        {"ClockDoorClosed",
         [](P& p) { p.roomLiving1->signalOnClockDoorClosed.dispatch(); },
         {status(l2, "itemSideClockDoor", "closed")},
         false},
        {"ClockLensPushed",
         [](P& p) { p.roomLiving1->signalOnClockLensPushed.dispatch(); },
         {status(l2, "itemSideClock", "pushed")},
         false},
        {"ClockLensTaken",
         [](P& p) { p.roomLiving1->signalOnClockLensTaken.dispatch(); },
         {status(l2, "itemSideClock", "gone")},
         false},
        // Doors, speaker, trophy and painting of the living room.
        {"Living2DoorOpened",
         [](P& p) { p.roomLiving2->signalOnDoorOpened.dispatch(); },
         {status(k3, "itemDoorBackground", "opened")},
         false},
        {"Living2DoorClosed",
         [](P& p) { p.roomLiving2->signalOnDoorClosed.dispatch(); },
         {status(k3, "itemDoorBackground", "closed")},
         false},
        {"MirrorPlacedOnPainting", [](P& p) { p.roomLiving2->signalOnMirrorPlacedOnPainting.dispatch(); }, {}, true},
        {"PaintingHang", [](P& p) { p.roomLiving2->signalOnPaintingHang.dispatch(); }, {}, true},
        {"PaintingRemoved", [](P& p) { p.roomLiving2->signalOnPaintingRemoved.dispatch(); }, {}, true},
        {"BlindsOpen", [](P& p) { p.roomLiving3->signalOnBlindsOpen.dispatch(); }, {}, true},
        {"BlindsClose", [](P& p) { p.roomLiving3->signalOnBlindsClose.dispatch(); }, {}, true},
        {"LeftSpeakerBroken",
         [](P& p) { p.roomLiving4->signalOnLeftSpeakerBroken.dispatch(); },
         {status(l3, "itemSideSpeaker", "broken")},
         false},
        {"PlateShiny",
         [](P& p) { p.roomLiving4->signalOnTrophyPlateChangeState.dispatch("shiny"); },
         {status(l3, "itemSideTrophy", "shiny")},
         true},
        {"PlateTaken",
         [](P& p) { p.roomLiving4->signalOnTrophyPlateChangeState.dispatch("none"); },
         {status(l3, "itemSideTrophy", "none")},
         true},
        {"PlateBackRusty",
         [](P& p) { p.roomLiving4->signalOnTrophyPlateChangeState.dispatch("rusty"); },
         {status(l3, "itemSideTrophy", "rusty")},
         true,
         [](P& p) { p.roomLiving3->itemSideTrophy->status("none"); }},
        {"PlateAppear",
         [](P& p) { p.roomLiving4->signalOnTrophyPlateAppear.dispatch(); },
         {shown(l3, "itemSideTrophy")},
         true,
         [](P& p) { p.roomLiving3->itemSideTrophy->hidden(true); }},
        {"PlateDisappear",
         [](P& p) { p.roomLiving4->signalOnTrophyPlateDisappear.dispatch(); },
         {hidden(l3, "itemSideTrophy")},
         true},
        {"Living4DoorOpened", [](P& p) { p.roomLiving4->signalOnDoorOpened.dispatch(); }, {}, true},
        {"Living4DoorClosed", [](P& p) { p.roomLiving4->signalOnDoorClosed.dispatch(); }, {}, true},
        // The seasons safe on the safe wall: spring 1, summer 2, fall 3, winter 4.
        {"SpringDoorClosed",
         [](P& p) { p.roomSafe1->signalOnSpringDoorClosed.dispatch(); },
         {shown(l2, "itemSafeCover1"), status(l2, "itemSafeLock1", "twisted")},
         false},
        {"SummerDoorClosed",
         [](P& p) { p.roomSafe1->signalOnSummerDoorClosed.dispatch(); },
         {shown(l2, "itemSafeCover2"), status(l2, "itemSafeLock2", "twisted")},
         false},
        {"FallDoorClosed",
         [](P& p) { p.roomSafe1->signalOnFallDoorClosed.dispatch(); },
         {shown(l2, "itemSafeCover3"), status(l2, "itemSafeLock3", "twisted")},
         false},
        {"WinterDoorClosed",
         [](P& p) { p.roomSafe1->signalOnWinterDoorClosed.dispatch(); },
         {shown(l2, "itemSafeCover4"), status(l2, "itemSafeLock4", "twisted")},
         false},
        {"SpringKeyPlaced",
         [](P& p) { p.roomSafe1->signalOnSpringKeyPlaced.dispatch(); },
         {status(l2, "itemSafeLock1", "key")},
         false},
        {"SummerKeyPlaced",
         [](P& p) { p.roomSafe1->signalOnSummerKeyPlaced.dispatch(); },
         {status(l2, "itemSafeLock2", "key")},
         false},
        {"FallKeyPlaced",
         [](P& p) { p.roomSafe1->signalOnFallKeyPlaced.dispatch(); },
         {status(l2, "itemSafeLock3", "key")},
         false},
        {"WinterKeyPlaced",
         [](P& p) { p.roomSafe1->signalOnWinterKeyPlaced.dispatch(); },
         {status(l2, "itemSafeLock4", "key")},
         false},
        {"VioletInSpringSlot",
         [](P& p) { p.roomSafe1->signalOnSpringSlotChanged.dispatch(); },
         {shown(l2, "itemSafeSlot1")},
         false,
         [](P& p) { p.roomSafe1->itemSpringSlot->status("violet"); }},
        {"SpringSlotEmptied",
         [](P& p) { p.roomSafe1->signalOnSpringSlotChanged.dispatch(); },
         {hidden(l2, "itemSafeSlot1")},
         false,
         [](P& p) { p.roomLiving2->itemSafeSlot1->hidden(false); }},
        {"IcicleInWinterSlot",
         [](P& p) { p.roomSafe1->signalOnWinterSlotChanged.dispatch(); },
         {shown(l2, "itemSafeSlot3")},
         false,
         [](P& p) { p.roomSafe1->itemWinterSlot->status("icicle"); }},
        {"WinterSlotEmptied",
         [](P& p) { p.roomSafe1->signalOnWinterSlotChanged.dispatch(); },
         {hidden(l2, "itemSafeSlot3")},
         false,
         [](P& p) { p.roomLiving2->itemSafeSlot3->hidden(false); }},
        {"LeafInFallSlot",
         [](P& p) { p.roomSafe1->signalOnFallSlotChanged.dispatch(); },
         {status(l2, "itemSafeSlot4", "normal"), shown(l2, "itemSafeSlot4")},
         false,
         [](P& p) {
             // The slot and its copy use different words: "leaf" in the slot becomes "normal" on
             // the wall, and "dryleaf" becomes "dry".
             p.roomSafe1->itemFallSlot->status("leaf");
             // Starting the copy at "dry" makes the expected "normal" something the link has to
             // write, not a value left from the new game.
             p.roomLiving2->itemSafeSlot4->status("dry");
         }},
        {"DryLeafInFallSlot",
         [](P& p) { p.roomSafe1->signalOnFallSlotChanged.dispatch(); },
         {status(l2, "itemSafeSlot4", "dry"), shown(l2, "itemSafeSlot4")},
         false,
         [](P& p) { p.roomSafe1->itemFallSlot->status("dryleaf"); }},
        {"FallSlotEmptied",
         [](P& p) { p.roomSafe1->signalOnFallSlotChanged.dispatch(); },
         {hidden(l2, "itemSafeSlot4")},
         false,
         [](P& p) { p.roomLiving2->itemSafeSlot4->hidden(false); }},
        // The balcony steers the beam.
        {"SatelliteDishMoved", [](P& p) { p.roomBalcony->signalOnSatelliteDishMoved.dispatch(); }, {}, true},
        {"SatelliteDishPainted", [](P& p) { p.roomBalcony->signalOnSatelliteDishPainted.dispatch(); }, {}, true},
        // The balcony seen through the window of the window wall.
        {"BirdPerched",
         [](P& p) { p.roomBalcony->signalOnBirdPerched.dispatch(); },
         {{l3, "balconyView/itemBirdPerched", Kind::Perched}},
         false},
        {"VioletTaken",
         [](P& p) { p.roomBalcony->signalOnVioletTaken.dispatch(); },
         {hidden(l3, "balconyView/itemViolet")},
         false},
        {"PotHolderCrumbs",
         [](P& p) { p.roomBalcony->signalOnPlantPotHolderStatusChanged.dispatch("crumbs"); },
         {status(l3, "balconyView/itemPlantHolder", "crumbs")},
         false,
         [](P& p) { p.roomLiving3->balconyView->onPlantHolderStatusChanged("china"); }},
        {"PotHolderEmptied",
         [](P& p) { p.roomBalcony->signalOnPlantPotHolderStatusChanged.dispatch("normal"); },
         {status(l3, "balconyView/itemPlantHolder", "normal")},
         false,
         [](P& p) { p.roomLiving3->balconyView->onPlantHolderStatusChanged("dryleaf"); }},
        // The kitchen.
        {"Cabinet1Opened",
         [](P& p) { p.roomKitchen1->signalOnCabinet1DoorOpened.dispatch(); },
         {status(k3, "itemSideCabinetDoor1", "opened")},
         true},
        {"Cabinet1Closed",
         [](P& p) { p.roomKitchen1->signalOnCabinet1DoorClosed.dispatch(); },
         {status(k3, "itemSideCabinetDoor1", "closed")},
         true,
         [](P& p) { p.roomKitchen3->itemSideCabinetDoor1->status("opened"); }},
        {"Cabinet2Opened",
         [](P& p) { p.roomKitchen1->signalOnCabinet2DoorOpened.dispatch(); },
         {status(k3, "itemSideCabinetDoor2", "opened")},
         false},
        {"Cabinet2Closed",
         [](P& p) { p.roomKitchen1->signalOnCabinet2DoorClosed.dispatch(); },
         {status(k3, "itemSideCabinetDoor2", "closed")},
         false,
         [](P& p) { p.roomKitchen3->itemSideCabinetDoor2->status("opened"); }},
        {"FridgeOpened",
         [](P& p) { p.roomKitchen1->signalOnFridgeOpened.dispatch(); },
         {status(l4, "itemKitchenBackground", "opened")},
         false},
        {"FridgeClosed",
         [](P& p) { p.roomKitchen1->signalOnFridgeClosed.dispatch(); },
         {status(l4, "itemKitchenBackground", "closed")},
         false},
        {"SinkAddedCoke",
         [](P& p) { p.roomKitchen1->signalOnSinkAddedCoke.dispatch(); },
         {status(k3, "itemSideSink", "coke")},
         false},
        {"SinkAddedSoda",
         [](P& p) { p.roomKitchen1->signalOnSinkAddedSoda.dispatch(); },
         {status(k3, "itemSideSink", "soda")},
         false},
        {"MirrorHanged",
         [](P& p) { p.roomKitchen2->signalOnMirrorHanged.dispatch(); },
         {status(k3, "itemSidePeg", "mirror")},
         true},
        {"MirrorUnhanged",
         [](P& p) { p.roomKitchen2->signalOnMirrorUnhanged.dispatch(); },
         {status(k3, "itemSidePeg", "normal")},
         true,
         [](P& p) { p.roomKitchen3->itemSidePeg->status("mirror"); }},
        {"PegHanged",
         [](P& p) { p.roomKitchen2->signalOnPegHanged.dispatch(); },
         {status(k3, "itemSidePeg", "normal"), shown(k3, "itemSidePeg")},
         false,
         [](P& p) {
             // Both values are set opposite to what the row expects, "normal" and shown, so a link
             // that did just half of the work would fail.
             p.roomKitchen3->itemSidePeg->status("mirror");
             p.roomKitchen3->itemSidePeg->hidden(true);
         }},
        {"PegUnhanged",
         [](P& p) { p.roomKitchen2->signalOnPegUnhanged.dispatch(); },
         {hidden(k3, "itemSidePeg")},
         false},
        {"TallCabinetOpened",
         [](P& p) { p.roomKitchen3->signalOnCabinetOpened.dispatch(); },
         {status(k2, "itemSideCabinet", "opened")},
         true},
        {"TallCabinetClosed",
         [](P& p) { p.roomKitchen3->signalOnCabinetClosed.dispatch(); },
         {status(k2, "itemSideCabinet", "closed")},
         true,
         [](P& p) { p.roomKitchen2->itemSideCabinet->status("opened"); }},
        {"WashingMachineFixed",
         [](P& p) { p.roomBehindWashingMachine->signalOnMachineFixed.dispatch(); },
         {status(k2, "itemWasherSideCover", "fixed"), status(k2, "itemWasherDial", "fixed")},
         false},
        {"WashingMachinePanelOpened",
         [](P& p) { p.roomBehindWashingMachine->signalOnPanelOpened.dispatch(); },
         {status(k2, "itemWasherSideCover", "opened")},
         false},
        // The bedrooms and the bathrooms.
        {"PadlockFrozen",
         [](P& p) { p.roomBedroom2->signalOnPadlockFrozen.dispatch(); },
         {status(r1, "itemSidePadlock", "frozen")},
         false},
        {"PadlockShattered",
         [](P& p) { p.roomBedroom2->signalOnPadlockShattered.dispatch(); },
         {shown(r1, "itemSidePadlockDebris"), status(r1, "itemSidePadlock", "shattered")},
         false},
        {"ChestOpened",
         [](P& p) { p.roomBedroom2->signalOnChestOpened.dispatch(); },
         {status(r1, "itemSideChest", "opened"), {r1, "itemSidePadlock", Kind::Invisible}},
         false},
        {"BedCornerUp",
         [](P& p) { p.roomBedroom3->signalOnCorner1ChangeStatus.dispatch("up"); },
         {status(r2, "itemSideBed", "up")},
         false},
        {"BedCornerDown",
         [](P& p) { p.roomBedroom3->signalOnCorner1ChangeStatus.dispatch("normal"); },
         {status(r2, "itemSideBed", "normal")},
         false,
         [](P& p) { p.roomBedroom2->itemSideBed->status("up"); }},
        {"Bedroom4DoorOpened",
         [](P& p) { p.roomBedroom4->signalOnDoorOpened.dispatch(); },
         {status(r3, "itemSideDoor", "opened")},
         false},
        {"CurtainBurntOut",
         [](P& p) { p.roomBathroom1->signalOnCurtainBurntOut.dispatch(); },
         {status(tu, "itemCurtain", "gone"), status(tu, "itemRings", "pickable")},
         false},
        {"CurtainRingsTaken",
         [](P& p) { p.roomShowerCurtain->signalOnRingsTaken.dispatch(); },
         {{t1, "itemShowerCurtain", Kind::Taken}},
         false},
    };
}

// Runs once for each row. GoogleTest builds a new fixture for each run, so a row gets its own
// screen and page and can't inherit state from the row before it.
class LinksTest : public ::testing::TestWithParam<LinkCase> {
protected:
    // Being a member, the screen is still alive while the test body's local variables are
    // destroyed.
    testsupport::GameScreen s;
};

// Works in two passes over the effects. The first hooks the save requests and builds the expected
// order, then the signal is fired, and the second pass checks how each object ended up. Kinds
// other than Status take no part in the order and are judged by their end state.
TEST_P(LinksTest, TheSignalSetsEachCopyInOrderAndRecomputesTheBeamWhereItSteersIt) {
    const LinkCase& c = GetParam();
    GamePage& page = *s.page;
    // Has to come before the preparation, because a new game puts the copies back to their
    // starting state and would wipe out what before had set.
    s.newGame();
    // No listener is attached yet, so statuses set by the preparation don't show up in the
    // recorded order.
    if (c.before) s.event([&] { c.before(page); });

    // A segment left lit with the dish unpainted: only a recompute puts it out.
    RoomItemBase* firstBeam = page.roomBalcony->itemSunbeam;
    firstBeam->hidden(false);

    // The order in which the objects ask for their saves is the order their statuses are set.
    std::vector<std::string> order;
    // Derived from the row. WashingMachineFixed, for example, expects the side cover, then the
    // dial, and nothing more, while MirrorHanged expects the peg followed by "the recompute".
    std::vector<std::string> expectedOrder;
    for (const Effect& e : c.effects) {
        // The other kinds add no entry: PadlockShattered shows the debris and sets the padlock's
        // status, yet expects a single entry, the padlock.
        if (e.kind != Kind::Status) continue;
        // The same text goes into both lists, so they can be compared directly. The listener
        // copies it, since the string ends with this turn of the loop, but refers to the order
        // list, which lives until the test body ends.
        const std::string label = e.room + " " + e.object;
        expectedOrder.push_back(label);
        objectOf(page, e.room, e.object)->signalOnShouldSave.add([&order, label] { order.push_back(label); });
    }
    // Placed after all statuses, because the beam is computed from the state of the rows and has
    // to see their new values.
    if (c.recompute) expectedOrder.push_back("the recompute");
    // A save request from the matchbox serves as the sign that the beam was recomputed. It is
    // hooked for all rows, also those that expect no recompute, so an unexpected or repeated
    // request adds an entry and breaks the comparison at the end.
    page.roomKitchen1->itemMatchbox->signalOnShouldSave.add([&order] { order.push_back("the recompute"); });

    // The signal is dispatched directly, without playing the action that would normally raise it.
    // What changes from here on is therefore the work of whatever listens to the signal.
    s.event([&] { c.fire(page); });
    // The message after the check is evaluated on failure alone, so front() isn't called on an
    // empty list.
    EXPECT_TRUE(s.stage.errors().empty()) << s.stage.errors().front();

    // Starts after the whole signal has been handled, so it sees final states. A copy set to a
    // wrong value and then corrected passes here, but its extra save request would show in the
    // order.
    for (const Effect& e : c.effects) {
        // Adds the room and object to any failure below, which would otherwise name just the row
        // and not which of its effects went wrong.
        SCOPED_TRACE(e.room + " " + e.object);
        RoomItemBase* item = objectOf(page, e.room, e.object);
        // Leaves the test at once when the object is missing, because each case below reads
        // through this pointer.
        ASSERT_NE(item, nullptr);
        switch (e.kind) {
            case Kind::Status:
                EXPECT_EQ(item->status(), e.status);
                // The normal status is expected on frame 1 and not looked up as a label. Other
                // statuses are expected on the frame that bears their name, so "opened" has to
                // stand on frameOfLabel("opened").
                if (e.status == ItemBase::STATUS_NORMAL)
                    EXPECT_EQ(item->clip()->currentFrame(), 1);
                else
                    EXPECT_EQ(item->clip()->currentFrame(), item->clip()->frameOfLabel(e.status));
                break;
            case Kind::Shown:
                // The flag and the visibility are checked separately, since one can change without
                // the other.
                EXPECT_FALSE(item->hidden());
                EXPECT_TRUE(item->visible());
                break;
            case Kind::Hidden:
                EXPECT_TRUE(item->hidden());
                EXPECT_FALSE(item->visible());
                break;
            case Kind::Invisible:
                // This is what sets the kind apart from Hidden: in ChestOpened the side padlock
                // goes off screen while its hidden flag stays clear.
                EXPECT_FALSE(item->hidden());
                EXPECT_FALSE(item->visible());
                break;
            case Kind::Taken:
                EXPECT_TRUE(item->taken());
                EXPECT_FALSE(item->visible());
                break;
            case Kind::Perched: {
                // The pose check needs flying(), reached through the bird's own type. The assert
                // after the cast stops the test if the name led to some other kind of object.
                auto* bird = dynamic_cast<Item_Bird*>(item);
                ASSERT_NE(bird, nullptr);
                EXPECT_EQ(bird->status(), ItemBase::STATUS_PERCHED);
                EXPECT_EQ(bird->clip()->currentFrame(), bird->clip()->frameOfLabel(ItemBase::STATUS_PERCHED));
                EXPECT_TRUE(bird->visible());
                EXPECT_FALSE(bird->flying());
                // Float comparison that allows for rounding in the last digits, as the perch
                // position may have passed through float arithmetic.
                EXPECT_FLOAT_EQ(bird->clip()->x(), Item_BalconyView::BIRD_PERCHED_X);
                EXPECT_FLOAT_EQ(bird->clip()->y(), Item_BalconyView::BIRD_PERCHED_Y);
                break;
            }
        }
    }
    // Compares the whole lists, so a swapped, missing, extra or doubled save request fails the
    // row.
    EXPECT_EQ(order, expectedOrder);
    // Checks both directions. The segment lit before the signal must be out where a recompute is
    // expected, and must still be lit where none is.
    EXPECT_EQ(firstBeam->hidden(), c.recompute);
}

// The row name becomes the last part of the test's name, as in
// EveryLink/LinksTest.<test>/ClockDoorOpened. GoogleTest accepts just letters, digits and
// underscores there and requires the names to be unique, which binds the names in the table too.
INSTANTIATE_TEST_SUITE_P(EveryLink, LinksTest, ::testing::ValuesIn(linkCases()),
                         [](const ::testing::TestParamInfo<LinkCase>& info) { return info.param.name; });

// The links that do more than set a copy.
class LinksSpecialTest : public ::testing::Test {
protected:
    // Gives each test below a freshly started game, so none depends on the order in which they
    // run.
    void SetUp() override { s.newGame(); }
    testsupport::GameScreen s;
};

// The arrow's picture contains the cabinet door, so the arrow is a copy too, although it is a
// mover and not an item. That is why it can't be a row of the table, whose lookup searches items.
TEST_F(LinksSpecialTest, TheArrowToTheKitchenShowsTheCabinetDoorOfTheKitchenAsItStands) {
    platform::Clip* arrow = s.page->roomKitchen3->moverKitchen1->clip();
    s.event([&] { s.page->roomKitchen1->signalOnCabinet1DoorOpened.dispatch(); });
    EXPECT_EQ(arrow->currentFrame(), arrow->frameOfLabel("opened"));
    // The frame is also part of the room's saved record, stored as a number. The key "0" has to
    // belong to this arrow, so changing how the room's movers are keyed would break this check and
    // the meaning of existing saves.
    EXPECT_EQ(s.page->roomKitchen3->getSaveData()["movers"]["0"]["currFrame"], arrow->frameOfLabel("opened"));
    s.event([&] { s.page->roomKitchen1->signalOnCabinet1DoorClosed.dispatch(); });
    EXPECT_EQ(arrow->currentFrame(), arrow->frameOfLabel("closed"));
}

TEST_F(LinksSpecialTest, TheOpenedSafeClearsTheSafeWallAndAsksForItsAchievement) {
    Room_Living2& wall = *s.page->roomLiving2;
    s.event([&] { s.page->roomSafe1->signalOnSafeOpened.dispatch(); });
    // A cover and a lock from different doors stand for their groups, next to the safe itself and
    // the back of its slots.
    for (RoomItemBase* gone : std::initializer_list<RoomItemBase*>{wall.itemSafe, wall.itemSafeSlotsBack,
                                                                   wall.itemSafeCover1, wall.itemSafeLock4})
        EXPECT_FALSE(gone->visible()) << gone->clip()->name();
    // Inactive and off screen are separate states of the mover, and the opened safe has to bring
    // about both.
    EXPECT_FALSE(wall.moverSafe->isActive());
    EXPECT_FALSE(wall.moverSafe->clip()->visible());
    // Comparing the whole list also proves that the achievement was asked for once and that no
    // other came with it.
    EXPECT_EQ(s.achievements, std::vector<std::string>{AchievementsData::achievementCatBurglar});
    EXPECT_GT(s.saves, 0);
}

// The safe wall's record keeps the arrow into the safe inactive but not its
// visibility: a game resumed with the safe open must not draw a dead arrow
// over the open safe, and the room key inside answers a tap.
TEST_F(LinksSpecialTest, AGameResumedWithTheSafeOpenShowsNoWayIntoItAndTheRoomKeyInReach) {
    s.event([&] {
        Room_Safe1& safe = *s.page->roomSafe1;
        // The signal is fired without playing the doors, so their statuses are set by hand to make
        // the saved record describe a safe whose four doors have been closed.
        for (RoomItemBase* door : std::initializer_list<RoomItemBase*>{safe.itemWinterDoor, safe.itemSpringDoor,
                                                                       safe.itemSummerDoor, safe.itemFallDoor})
            door->status(ItemBase::STATUS_CLOSED);
        s.page->roomSafe1->signalOnSafeOpened.dispatch();
        s.page->roomLiving2->itemPainting->status("moved");
        s.page->roomsManager.setCurrentRoom(RoomsData::ROOMID_LIVING_2);
    });
    // The record is the one thing handed to the second screen, so whatever the resumed game shows
    // has to come from it or from the restore itself.
    const nlohmann::json saved = s.page->getSaveData();

    // A separate screen has its own achievement list. It starts empty, which lets the last check
    // tell a repeated request from the one already made in the first game.
    testsupport::GameScreen resumed;
    resumed.page->restoreSavedData(saved);
    resumed.page->appear();
    resumed.stage.advance(500);
    // The room was saved along with the rest. Without it on screen, the checks and taps below
    // would say nothing about the safe wall.
    ASSERT_EQ(resumed.page->roomsManager.getCurrentRoomId(), RoomsData::ROOMID_LIVING_2);
    Room_Living2& wall = *resumed.page->roomLiving2;
    // Asks whether a tap could land on the arrow, which is what would matter to a player.
    EXPECT_FALSE(resumed.stage.reachable(wall.moverSafe->clip())) << "no arrow into the open safe";
    resumed.chooseVerb("take");
    resumed.tap(wall.itemBedroomKey->clip());
    // Taking the key has two sides, the object on the wall and the entry in the inventory, and
    // both must change.
    EXPECT_TRUE(wall.itemBedroomKey->taken());
    EXPECT_TRUE(resumed.page->inventory->getItemByItemId("roomkey").got());
    EXPECT_TRUE(resumed.achievements.empty()) << "the resume asks for nothing";
}

// Opening the repaired machine's panel again opens its side cover in the
// laundry corner again, fixed or not, and the cover leads back behind the
// machine; the dial stays as it was.
TEST_F(LinksSpecialTest, ThePanelOpenedAgainOnTheFixedMachineOpensTheSideCoverAgain) {
    Room_BehindWashingMachine& behind = *s.page->roomBehindWashingMachine;
    Room_Kitchen2& laundry = *s.page->roomKitchen2;
    RoomsManager& rooms = s.page->roomsManager;
    // Puts the machine by hand into its repaired state, with the link fired after the parts are
    // set, and then moves the player behind it.
    s.event([&] {
        behind.itemScrews->status("unscrewed");
        behind.itemCover->status(ItemBase::STATUS_OPENED);
        behind.itemGears->status(ItemBase::STATUS_FIXED);
        behind.itemPipe->status(ItemBase::STATUS_FIXED);
        behind.signalOnMachineFixed.dispatch();
        rooms.setCurrentRoom(RoomsData::ROOMID_WASHER);
    });
    s.stage.advance(500);
    // Confirms the starting point. If the cover weren't "fixed" here, finding it "opened" later
    // wouldn't show that the link overrides a finished repair.
    ASSERT_EQ(laundry.itemWasherSideCover->status(), ItemBase::STATUS_FIXED);

    s.chooseVerb("use");
    s.tap(behind.itemCover->clip());
    EXPECT_EQ(s.shown(), "You open the panel.");
    EXPECT_EQ(laundry.itemWasherSideCover->status(), ItemBase::STATUS_OPENED);
    // The status and the label shown by the art are checked apart, because the player sees the
    // second.
    EXPECT_EQ(laundry.itemWasherSideCover->clip()->currentLabel(), ItemBase::STATUS_OPENED);
    EXPECT_EQ(laundry.itemWasherDial->status(), ItemBase::STATUS_FIXED);

    // Goes back through the room's own arrow, as a player would. The wait and the assert after it
    // matter, since the next tap needs the laundry corner on screen.
    s.tap(behind.moverKitchen2->clip());
    s.stage.advance(1000);
    ASSERT_EQ(rooms.getCurrentRoomId(), RoomsData::ROOMID_KITCHEN_2);
    s.chooseVerb("look");
    s.tap(laundry.itemWasherSideCover->clip());
    EXPECT_EQ(s.shown(), "You take a closer look at the side of the machine.");
    s.stage.advance(1000);
    EXPECT_EQ(rooms.getCurrentRoomId(), RoomsData::ROOMID_WASHER);
}

// The same signal is fired twice, first with the player at the safe, then with the player
// elsewhere. The first must lead to the safe wall and the second must leave the room unchanged.
TEST_F(LinksSpecialTest, TheLastDoorsRunEndingMovesOnlyAPlayerStillLookingAtTheSafe) {
    RoomsManager& rooms = s.page->roomsManager;
    s.event([&] { rooms.onShouldSwapRoom(RoomsData::ROOMID_SAFE); });
    s.stage.advance(600);
    s.event([&] { s.page->roomSafe1->signalOnSafeOpenedForRealsies.dispatch(); });
    // The current room changes as soon as the signal is handled, before the slide between the
    // views has ended. The position checks that follow rely on this.
    EXPECT_EQ(rooms.getCurrentRoomId(), RoomsData::ROOMID_LIVING_2);
    s.stage.advance(250);
    // Up: the wall comes in from below, straight above its home.
    platform::Clip* wall = s.page->roomLiving2->clip();
    EXPECT_EQ(wall->x(), s.page->roomLiving2->homeX());
    // Read 250 into the slide, when the wall must still be on its way: a positive y is below the
    // top of the stage, while x is already at home because the movement is vertical.
    EXPECT_GT(wall->y(), 0);
    // Together with the earlier 250 this makes 650, more than the 600 given to the other swaps in
    // this test, so the next swap starts after this one.
    s.stage.advance(400);

    s.event([&] { rooms.onShouldSwapRoom(RoomsData::ROOMID_LIVING_1); });
    s.stage.advance(600);
    s.event([&] { s.page->roomSafe1->signalOnSafeOpenedForRealsies.dispatch(); });
    // Waits as long as for a real swap, so that a move that started late would be caught as well.
    s.stage.advance(600);
    EXPECT_EQ(rooms.getCurrentRoomId(), RoomsData::ROOMID_LIVING_1);
}

// Covers two copies that keep their last state, the side door within one game and the side padlock
// across a save and a restore.
TEST_F(LinksSpecialTest, CopiesNoLinkSetsBackStayAsTheyWere) {
    Room_Bedroom3& bedroom3 = *s.page->roomBedroom3;
    s.event([&] { s.page->roomBedroom4->signalOnDoorOpened.dispatch(); });
    // The bathroom door closing again sends nothing; the copy stays open.
    s.event([&] { s.page->roomBedroom4->itemDoor->signalOnDoorClosed.dispatch(); });
    EXPECT_EQ(bedroom3.itemSideDoor->status(), ItemBase::STATUS_OPENED);

    // The side padlock stays off screen after the trunk opens, also after a restore.
    s.event([&] {
        // Firing the signal alone wouldn't open the trunk itself, so its status is set first and
        // the saved record then holds an opened trunk.
        s.page->roomBedroom2->itemChest->setStatus(ItemBase::STATUS_OPENED, false);
        s.page->roomBedroom2->signalOnChestOpened.dispatch();
    });
    const nlohmann::json saved = s.page->getSaveData();
    s.page->resetPage();
    // Proves that the reset brought the padlock back on screen. When it is gone again after the
    // restore, that has to come from the saved data and not from leftovers of the game before.
    EXPECT_TRUE(s.page->roomBedroom1->itemSidePadlock->visible());
    s.page->restoreSavedData(saved);
    EXPECT_FALSE(s.page->roomBedroom1->itemSidePadlock->visible());
}

// Disturbs copies in several ways: a changed status, a cleared or set hidden flag, a taken item
// and one merely put off screen. Each is undone in its own way, so a single kind of reset wouldn't
// be enough.
TEST_F(LinksSpecialTest, ANewGameBringsTheCopiesBackToTheirStartByTheirOwnResets) {
    s.event([&] {
        s.page->roomBedroom2->signalOnPadlockShattered.dispatch();
        s.page->roomBedroom2->signalOnChestOpened.dispatch();
        s.page->roomShowerCurtain->signalOnRingsTaken.dispatch();
        s.page->roomKitchen2->signalOnPegUnhanged.dispatch();
        s.page->roomSafe1->signalOnWinterDoorClosed.dispatch();
    });
    // The second new game on the same page, after the one in SetUp. It is the one under test.
    s.newGame();
    // The padlock had lost both its normal status and its place on screen, so both are checked.
    // Its debris had been shown by the same signal and must be hidden again.
    EXPECT_TRUE(s.page->roomBedroom1->itemSidePadlock->visible());
    EXPECT_EQ(s.page->roomBedroom1->itemSidePadlock->status(), ItemBase::STATUS_NORMAL);
    EXPECT_TRUE(s.page->roomBedroom1->itemSidePadlockDebris->hidden());
    EXPECT_EQ(s.page->roomBedroom1->itemSideChest->status(), ItemBase::STATUS_CLOSED);
    // Had been marked as taken through the link from the shower curtain view, so being visible
    // shows that the mark no longer keeps it off screen.
    EXPECT_TRUE(s.page->roomBathroom1->itemShowerCurtain->visible());
    EXPECT_TRUE(s.page->roomKitchen3->itemSidePeg->visible());
    // The cover starts hidden and is shown when the winter door closes, so here the start state is
    // the hidden one, unlike the peg above.
    EXPECT_TRUE(s.page->roomLiving2->itemSafeCover4->hidden());
    EXPECT_EQ(s.page->roomLiving2->itemSafeLock4->status(), ItemBase::STATUS_NORMAL);
}

}  // namespace
