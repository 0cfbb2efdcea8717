/*
 * Runs the padlock, trunk, bedside table and lamp on the trunk wall as small state machines, where
 * the status decides the answer and signals report the changes. The padlock goes from normal to
 * frozen to shattered, and the trunk from locked to closed to opened. The cable flips between
 * hidden and shown until its adaptor is gone. Most lines are replies given to say(), but the cable
 * and the adaptor also use text ids such as "look_cablehidden".
 */
#include "view/items/Bedroom2Items.h"

#include "model/InventoryData.h"
#include "platform/ArtNeeds.h"
#include "view/items/Bedroom2Replies.h"
#include "view/items/KeyIds.h"

using namespace Bedroom2Replies;

// --- the padlock and the trunk

Item_Padlock::Item_Padlock(platform::Clip* clip) : RoomItemBase(clip) {
    platform::ArtNeeds::needLabels(*clip, {"frozen", "shattered"});
}

void Item_Padlock::onItemLooked() {
    if (status() == STATUS_NORMAL)
        say(PADLOCK_LOOK);
    else if (status() == STATUS_FROZEN)
        say(PADLOCK_LOOK_FROZEN);
    // In pieces, it has nothing more to say.
}

// A shattered padlock falls to the shared refusal here, although looking at it gives no answer at
// all.
void Item_Padlock::onItemUsed() {
    if (status() == STATUS_NORMAL)
        say(PADLOCK_USE);
    else if (status() == STATUS_FROZEN)
        say(PADLOCK_USE_FROZEN);
    else
        cantDo();
}

void Item_Padlock::onItemTalkedTo() {
    if (status() == STATUS_FROZEN)
        say(PADLOCK_TALK_FROZEN);
    else
        cantTalk();
}

// The order matters: the mallet on a normal padlock only gets PADLOCK_MALLET_FAILS. With the
// extinguisher first, the status becomes frozen, and the same mallet then shatters it.
void Item_Padlock::onItemUsedOnItem(const std::string& itemUsedId) {
    if (status() == STATUS_NORMAL) {
        if (itemUsedId == InventoryData::ITEMID_EXTINGUISHER) {
            // The extinguisher stays in the bag.
            say(PADLOCK_FREEZE);
            // Changed before the signal, as in the shatter step below, so that a listener finds
            // the padlock in its new state.
            status(STATUS_FROZEN);
            signalOnPadlockFrozen.dispatch();
        } else if (isKeyId(itemUsedId)) {
            wrongKey();
        } else if (itemUsedId == InventoryData::ITEMID_MALLET) {
            say(PADLOCK_MALLET_FAILS);
        } else {
            cantDo();
        }
    } else if (status() == STATUS_FROZEN && itemUsedId == InventoryData::ITEMID_MALLET) {
        // So does the mallet.
        say(PADLOCK_SHATTER);
        status(STATUS_SHATTERED);
        signalOnPadlockShattered.dispatch();
    } else {
        // Frozen, only the mallet does anything; keys included.
        cantDo();
    }
}

Item_PadlockDebris::Item_PadlockDebris(platform::Clip* clip) : RoomItemBase(clip, TYPE_BACKGROUND) { startsHidden(); }

// No method of the trunk leads out of "locked". That step has to come from outside, once the
// padlock is in pieces.
Item_Chest::Item_Chest(platform::Clip* clip) : RoomItemBase(clip) {
    platform::ArtNeeds::needLabels(*clip, {"locked", "closed", "opened"});
    startsAs(STATUS_LOCKED);
}

void Item_Chest::onItemLooked() {
    if (status() == STATUS_LOCKED) {
        say(CHEST_LOOK_LOCKED);
    } else if (status() == STATUS_OPENED) {
        // Every look into the open trunk goes down to the safe inside.
        say(CHEST_LOOK_INSIDE);
        signalOnShouldGoToSafe2.dispatch();
    } else {
        say(CHEST_LOOK);
    }
}

// Opening is final by hand: a further use only says there is no need to close it. The signals
// therefore go out just on the step from closed to opened.
void Item_Chest::onItemUsed() {
    if (status() == STATUS_LOCKED) {
        say(CHEST_LOCKED);
    } else if (status() == STATUS_OPENED) {
        say(CHEST_NO_NEED_TO_CLOSE);
    } else {
        // Opened before the line, so that the line is said over the open lid.
        status(STATUS_OPENED);
        say(CHEST_OPEN);
        signalOnDoorOpened.dispatch();
        signalOnShouldSave.dispatch();
    }
}

// --- the bedside table, its drawer and lamp

Item_BedsideLamp::Item_BedsideLamp(platform::Clip* clip) : RoomItemBase(clip) {}
void Item_BedsideLamp::onItemLooked() { say(LAMP_LOOK); }

Item_BedsideLampCable::Item_BedsideLampCable(platform::Clip* clip) : RoomItemBase(clip) {
    platform::ArtNeeds::needLabels(*clip, {"hidden", "shown", "noadaptor"});
    startsAs(STATUS_HIDDEN);
}

void Item_BedsideLampCable::onItemLooked() {
    // "shown" and "noadaptor" share the second text.
    signalOnShouldWrite.dispatch(status() == STATUS_HIDDEN ? "look_cablehidden" : "look_cableshown");
}

// Each use flips the cable: hidden becomes shown and sends signalOnUnplugged, shown becomes hidden
// and sends signalOnPlugged. Without the adaptor neither happens, so the lamp can no longer be
// plugged back in from here.
void Item_BedsideLampCable::onItemUsed() {
    if (status() == STATUS_HIDDEN) {
        signalOnShouldWrite.dispatch("use_cablehidden");
        status(STATUS_SHOWN);
        signalOnUnplugged.dispatch();
    } else if (status() == STATUS_SHOWN) {
        signalOnShouldWrite.dispatch("use_cableshown");
        status(STATUS_HIDDEN);
        signalOnPlugged.dispatch();
    } else {
        say(CABLE_NO_ADAPTOR);
    }
}

// The adaptor gets a line of its own but is not given back: no status changes and nothing is
// reported as used.
void Item_BedsideLampCable::onItemUsedOnItem(const std::string& itemUsedId) {
    if (itemUsedId == InventoryData::ITEMID_ADAPTOR)
        say(CABLE_KEEP_ADAPTOR);
    else
        cantDo();
}

// The two strings are text ids, where the extinguisher and the closet key pass replies.
Item_LampAdaptor::Item_LampAdaptor(platform::Clip* clip)
    : TakenOnceItem(clip, InventoryData::ITEMID_ADAPTOR, "look_adaptor", "take_adaptor") {
    startsHidden();
}

void Item_LampAdaptor::onItemTaken() {
    // The base class does the taking first, and only then is it announced. The cable's "noadaptor"
    // is not set here, so it is up to whoever hears the signal.
    TakenOnceItem::onItemTaken();
    signalOnAdaptorTaken.dispatch();
}

// The three lines go by position: look, open, close.
Item_BedsideTableDrawer::Item_BedsideTableDrawer(platform::Clip* clip)
    : HingedDrawerItem(clip, {DRAWER_LOOK, DRAWER_OPEN, DRAWER_CLOSE}) {}

Item_BedsideTable::Item_BedsideTable(platform::Clip* clip) : RoomItemBase(clip) {}
void Item_BedsideTable::onItemLooked() { say(BEDSIDE_TABLE_LOOK); }

Item_SideBed::Item_SideBed(platform::Clip* clip) : RoomItemBase(clip, TYPE_BACKGROUND) {
    platform::ArtNeeds::needLabels(*clip, {"up"});
}
