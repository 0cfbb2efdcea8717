/*
 * Answers the player's gestures on this wall by checking an item's status, writing a line and,
 * where something changes, setting the new status and raising signals for the view. Texts travel
 * in two ways: catalogue ids go out through signalOnShouldWrite, and the wall's own bilingual
 * lines through say. Both drawers share one open-and-shut routine, and the keys differ only in
 * their text ids, the item they become and whether they start hidden. Several classes at the end
 * override no gesture at all and only set up a picture whose state is driven from outside.
 */
#include "view/items/Living2Items.h"

#include "model/InventoryData.h"
#include "platform/ArtNeeds.h"
#include "view/items/KeyIds.h"
#include "view/items/Living2Replies.h"

using platform::ArtNeeds;

// --- the door to the bedrooms

Item_DoorLiving2Bed1::Item_DoorLiving2Bed1(platform::Clip* clip) : RoomItemBase(clip, TYPE_DOOR) {
    ArtNeeds::needLabels(*clip, {"locked", "closed", "opened"});
    startsAs(STATUS_LOCKED);
}

// Sorts the offered item three ways: the room key unlocks, another key gets the wrong-key answer,
// anything else the general refusal. The room key is tested first, so the outcome does not depend
// on what isKeyId says about it.
void Item_DoorLiving2Bed1::onItemUsedOnItem(const std::string& itemUsedId) {
    // The room key exists once, so the door needs no look at its own status.
    if (itemUsedId == InventoryData::ITEMID_KEY_ROOM) {
        say(Living2Replies::DOOR_ROOMKEY_FITS);
        signalOnItemUsed.dispatch(InventoryData::ITEMID_KEY_ROOM);
        // The key leaves the door shut, not open. This class overrides no other gesture, so
        // opening it is left to the base class's handling of doors.
        status(STATUS_CLOSED);
    } else if (isKeyId(itemUsedId)) {
        wrongKey();
    } else {
        cantDo();
    }
}

// --- the drawers

Living2DrawerBase::Living2DrawerBase(platform::Clip* clip, const std::string& startStatus)
    : RoomItemBase(clip, TYPE_DOOR) {
    startsAs(startStatus);
}

// Reports every status but "closed" as open, so a drawer that can be locked must deal with that
// status before calling this.
void Living2DrawerBase::lookShutOrOpen() {
    signalOnShouldWrite.dispatch(status() == STATUS_CLOSED ? "look_l1topdrawerclosed" : "look_l1topdraweropened");
}

// A locked drawer is as fixed to the chest as an open one.
void Living2DrawerBase::onItemTaken() {
    if (status() == STATUS_CLOSED)
        cantTake();
    else
        signalOnShouldWrite.dispatch("take_tablecloth");
}

// Toggles the drawer: "opened" becomes "closed", and any other status becomes "opened". A locked
// drawer would open too, so the caller has to rule that out first.
void Living2DrawerBase::pull() {
    if (status() == STATUS_OPENED) {
        signalOnShouldWrite.dispatch("use_openeddrawer");
        // The status changes before the signal goes out, so a listener that asks the drawer
        // already finds the new state.
        status(STATUS_CLOSED);
        signalOnClosed.dispatch();
    } else {
        signalOnShouldWrite.dispatch("use_closeddrawer");
        status(STATUS_OPENED);
        signalOnOpened.dispatch();
    }
    // Reached from both branches, so each pull asks for a save, and only after the status and the
    // open or close signal.
    signalOnShouldSave.dispatch();
}

Item_Living2DrawerTop::Item_Living2DrawerTop(platform::Clip* clip) : Living2DrawerBase(clip, STATUS_CLOSED) {
    ArtNeeds::needLabels(*clip, {"closed", "opened"});
}

// This drawer starts closed and is never locked here, so the shared helpers serve it without a
// check of their own.
void Item_Living2DrawerTop::onItemLooked() { lookShutOrOpen(); }
void Item_Living2DrawerTop::onItemUsed() { pull(); }

Item_Living2DrawerBottom::Item_Living2DrawerBottom(platform::Clip* clip) : Living2DrawerBase(clip, STATUS_LOCKED) {
    ArtNeeds::needLabels(*clip, {"locked", "closed", "opened"});
}

void Item_Living2DrawerBottom::onItemLooked() {
    if (status() == STATUS_LOCKED)
        signalOnShouldWrite.dispatch("look_drawerlocked");
    else
        lookShutOrOpen();
}

// The lock check guards pull, which would otherwise open a locked drawer without the hairpin.
void Item_Living2DrawerBottom::onItemUsed() {
    if (status() == STATUS_LOCKED)
        signalOnShouldWrite.dispatch("use_lockeddrawer");
    else
        pull();
}

void Item_Living2DrawerBottom::onItemUsedOnItem(const std::string& itemUsedId) {
    // The pin is unique: picking an unlocked drawer again cannot happen.
    if (itemUsedId == InventoryData::ITEMID_HAIRPIN) {
        signalOnShouldWrite.dispatch("use_hairpin_with_drawer");
        signalOnItemUsed.dispatch(InventoryData::ITEMID_HAIRPIN);
        // Picking the lock does not open the drawer. The next use finds "closed", goes on to pull
        // and only then opens it, which is when signalOnOpened fires.
        status(STATUS_CLOSED);
    } else if (isKeyId(itemUsedId)) {
        wrongKey();
    } else {
        cantDo();
    }
}

// --- the keys

Item_ClockKey::Item_ClockKey(platform::Clip* clip)
    : Living2KeyBase(clip, "look_clockkey", "take_clockkey", InventoryData::ITEMID_KEY_CLOCK) {
    startsHidden();
}

Item_KitchenKey::Item_KitchenKey(platform::Clip* clip)
    : Living2KeyBase(clip, "look_kitchenkey", "take_kitchenkey", InventoryData::ITEMID_KEY_KITCHEN) {
    startsHidden();
}

// The catalogue has no take line of its own for this key; the kitchen key's names none.
Item_BedroomKey::Item_BedroomKey(platform::Clip* clip)
    : Living2KeyBase(clip, "look_roomkey", "take_kitchenkey", InventoryData::ITEMID_KEY_ROOM) {}

// --- the painting and its mirror corner

Item_Living2Painting::Item_Living2Painting(platform::Clip* clip) : RoomItemBase(clip) {
    ArtNeeds::needLabels(*clip, {"moved"});
}

void Item_Living2Painting::onItemLooked() {
    // Any status other than "normal" counts as lying on the floor.
    say(status() == STATUS_NORMAL ? Living2Replies::PAINTING_LOOK_HANGING : Living2Replies::PAINTING_LOOK_ON_FLOOR);
}

// Swaps between two states: the first use takes "normal" to "moved" and fires signalOnMovedAway,
// the second goes back and fires signalOnHang. Any other status is left alone without a reply.
void Item_Living2Painting::onItemUsed() {
    if (status() == STATUS_NORMAL) {
        say(Living2Replies::PAINTING_MOVE_AWAY);
        status(STATUS_MOVED);
        signalOnMovedAway.dispatch();
    } else if (status() == STATUS_MOVED) {
        say(Living2Replies::PAINTING_HANG_BACK);
        status(STATUS_NORMAL);
        signalOnHang.dispatch();
    }
}

void Item_Living2Painting::onItemUsedOnItem(const std::string& itemUsedId) {
    // On the floor the frame has no corner to hold the piece up to the light.
    if (itemUsedId == InventoryData::ITEMID_MIRROR1 && status() == STATUS_NORMAL) {
        say(Living2Replies::PAINTING_MIRROR_FITS);
        signalOnItemUsed.dispatch(InventoryData::ITEMID_MIRROR1);
        // The painting's own status stays "normal"; the piece in the corner belongs to
        // Item_Living2Mirror, which the view sets in answer to this signal.
        signalOnMirrorPlaced.dispatch();
    } else {
        cantDo();
    }
}

Item_Living2Mirror::Item_Living2Mirror(platform::Clip* clip) : RoomItemBase(clip) {
    ArtNeeds::needLabels(*clip, {"placed"});
}
void Item_Living2Mirror::onItemLooked() { signalOnShouldWrite.dispatch("look_mirrorplaced"); }
void Item_Living2Mirror::onItemTaken() { signalOnShouldWrite.dispatch("take_mirrorplaced"); }

// --- the safe front and the copies

Item_Living2Safe::Item_Living2Safe(platform::Clip* clip) : RoomItemBase(clip) {}
void Item_Living2Safe::onItemLooked() { say(Living2Replies::SAFE_LOOK); }

Item_Living2Clock::Item_Living2Clock(platform::Clip* clip) : RoomItemBase(clip) {
    ArtNeeds::needLabels(*clip, {"pushed", "gone"});
}

// Starts locked, as the real clock door does, so the two agree before the first update arrives.
Item_Living2ClockDoor::Item_Living2ClockDoor(platform::Clip* clip) : RoomItemBase(clip) {
    ArtNeeds::needLabels(*clip, {"locked", "opened", "closed"});
    startsAs(STATUS_LOCKED);
}

Living2HiddenPicture::Living2HiddenPicture(platform::Clip* clip) : RoomItemBase(clip, TYPE_BACKGROUND) {
    startsHidden();
}

ItemLiving2Safe_Slot4::ItemLiving2Safe_Slot4(platform::Clip* clip) : Living2HiddenPicture(clip) {
    ArtNeeds::needLabels(*clip, {"dry"});
}

// Derives straight from RoomItemBase because Living2HiddenPicture would start it hidden, while
// this cover has to be visible from the beginning.
ItemLiving2Safe_CoverBack::ItemLiving2Safe_CoverBack(platform::Clip* clip) : RoomItemBase(clip, TYPE_BACKGROUND) {}

Item_SunBeamLiving2_1::Item_SunBeamLiving2_1(platform::Clip* clip) : Living2HiddenPicture(clip) {
    ArtNeeds::needLabels(*clip, {"position1", "position2"});
}
