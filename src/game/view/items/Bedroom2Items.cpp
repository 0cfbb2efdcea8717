#include "view/items/Bedroom2Items.h"

#include <algorithm>
#include <array>

#include "model/InventoryData.h"
#include "platform/ArtNeeds.h"
#include "view/items/Bedroom2Replies.h"

using namespace Bedroom2Replies;

namespace {

// The keys of other locks: each is the wrong key here.
bool isKey(const std::string& itemId) {
    static const std::array<std::string, 11> keys = {
        InventoryData::ITEMID_KEY_ROOM,      InventoryData::ITEMID_KEY_BALCONY, InventoryData::ITEMID_KEY_CLOCK,
        InventoryData::ITEMID_KEY_CLOSET,    InventoryData::ITEMID_KEY_FALL,    InventoryData::ITEMID_KEY_KITCHEN,
        InventoryData::ITEMID_KEY_SMALLSAFE, InventoryData::ITEMID_KEY_SPRING,  InventoryData::ITEMID_KEY_SUMMER,
        InventoryData::ITEMID_KEY_TOILET,    InventoryData::ITEMID_KEY_WINTER};
    return std::find(keys.begin(), keys.end(), itemId) != keys.end();
}

}  // namespace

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

void Item_Padlock::onItemUsedOnItem(const std::string& itemUsedId) {
    if (status() == STATUS_NORMAL) {
        if (itemUsedId == InventoryData::ITEMID_EXTINGUISHER) {
            // The extinguisher stays in the bag.
            say(PADLOCK_FREEZE);
            status(STATUS_FROZEN);
            signalOnPadlockFrozen.dispatch();
        } else if (isKey(itemUsedId)) {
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
    signalOnShouldWrite.dispatch(status() == STATUS_HIDDEN ? "look_cablehidden" : "look_cableshown");
}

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

void Item_BedsideLampCable::onItemUsedOnItem(const std::string& itemUsedId) {
    if (itemUsedId == InventoryData::ITEMID_ADAPTOR)
        say(CABLE_KEEP_ADAPTOR);
    else
        cantDo();
}

Item_LampAdaptor::Item_LampAdaptor(platform::Clip* clip) : RoomItemBase(clip) { startsHidden(); }

void Item_LampAdaptor::onItemLooked() { signalOnShouldWrite.dispatch("look_adaptor"); }

void Item_LampAdaptor::onItemTaken() {
    taken(true);
    signalOnShouldWrite.dispatch("take_adaptor");
    signalOnPickUpItem.dispatch(InventoryData::ITEMID_ADAPTOR);
    signalOnAdaptorTaken.dispatch();
}

Item_BedsideTableDrawer::Item_BedsideTableDrawer(platform::Clip* clip) : RoomItemBase(clip) {
    platform::ArtNeeds::needLabels(*clip, {"closed", "opened"});
    startsAs(STATUS_CLOSED);
}

void Item_BedsideTableDrawer::onItemLooked() { say(DRAWER_LOOK); }

void Item_BedsideTableDrawer::onItemUsed() {
    if (status() == STATUS_CLOSED) {
        say(DRAWER_OPEN);
        status(STATUS_OPENED);
        signalOnOpened.dispatch();
    } else {
        say(DRAWER_CLOSE);
        status(STATUS_CLOSED);
        signalOnClosed.dispatch();
    }
    signalOnShouldSave.dispatch();
}

Item_BedsideTable::Item_BedsideTable(platform::Clip* clip) : RoomItemBase(clip) {}
void Item_BedsideTable::onItemLooked() { say(BEDSIDE_TABLE_LOOK); }

Item_SideBed::Item_SideBed(platform::Clip* clip) : RoomItemBase(clip, TYPE_BACKGROUND) {
    platform::ArtNeeds::needLabels(*clip, {"up"});
}
